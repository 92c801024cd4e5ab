#include "app/App.h"
#include "platform/StartupTheme.h"

int main(int argc, char* argv[])
{
    platform::StartupTheme theme;
    App app(argc, argv);
    theme.restore();
    return app.Run();
}
