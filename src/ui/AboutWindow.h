#pragma once
// The About window: logo, version and a line of description. At most one exists at a time; its
// owner creates it on demand, and it deletes itself when closed.
#include <QImage>
#include <QMainWindow>
#include <functional>

#include "app/BuildTraits.h"
#include "ui/MenuHandlers.h"

class MenuBar1;
class QLabel;
class QPainter;
namespace platform {
class Canvas;
}

// The logo picture, loaded once for the program's life; while it could not be loaded, every
// request tries again.
class LogoCache {
public:
    using Loader = std::function<QImage(const QString& resourceName)>;

    explicit LogoCache(Loader loader = loadFromResources);

    QImage logo(const QString& resourceName);

    // Loads ":/<resourceName>" from the application's resources.
    static QImage loadFromResources(const QString& resourceName);

private:
    Loader m_loader;
    QImage m_logo;
};

class AboutWindow : public QMainWindow, public MenuHandlers {
public:
    AboutWindow(const BuildTraits& traits, MenuBar1& menuBar, LogoCache& logos);

    QLabel* Versionsnummer() const { return m_Versionsnummer; }
    platform::Canvas* LogoCanvas() const { return m_LogoCanvas; }
    QLabel* AboutText() const { return m_AboutText; }

    void Event_Closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Versionsnummer_Opening();
    void LogoCanvas_Paint(QPainter& g);

    const BuildTraits& m_traits;
    LogoCache& m_logos;
    QLabel* m_Versionsnummer = nullptr;
    platform::Canvas* m_LogoCanvas = nullptr;
    QLabel* m_AboutText = nullptr;
};
