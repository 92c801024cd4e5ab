// SPDX-License-Identifier: MIT
#include "platform/StartupTheme.h"

#include <QList>
#include <QtGlobal>

namespace platform {

namespace {
const char* const kDesktop = "XDG_CURRENT_DESKTOP";
// Not a desktop Qt knows: it falls back to its generic built-in theme.
const QByteArray kNeutral = QByteArrayLiteral("X-Generic");
} // namespace

bool StartupTheme::skipsGtkTheme(const QByteArray& platformTheme, const QByteArray& currentDesktop,
                                 const QByteArray& desktopSession)
{
    if (!platformTheme.isEmpty())
        return false; // the user chose a theme
    static const QList<QByteArray> gtkBased{"GNOME", "X-CINNAMON", "CINNAMON", "UNITY",
                                            "MATE",  "XFCE",       "LXDE",     "BUDGIE"};
    const QByteArray desktop =
        (currentDesktop.isEmpty() ? desktopSession : currentDesktop).toUpper();
    for (const QByteArray& name : desktop.split(':')) {
        for (const QByteArray& gtk : gtkBased) {
            if (name.startsWith(gtk))
                return true;
        }
    }
    return false;
}

StartupTheme::StartupTheme()
{
    m_desktop = qgetenv(kDesktop);
    if (!skipsGtkTheme(qgetenv("QT_QPA_PLATFORMTHEME"), m_desktop, qgetenv("DESKTOP_SESSION")))
        return;
    m_hidden = true;
    qputenv(kDesktop, kNeutral);
}

void StartupTheme::restore()
{
    if (!m_hidden)
        return;
    m_hidden = false;
    if (m_desktop.isNull())
        qunsetenv(kDesktop);
    else
        qputenv(kDesktop, m_desktop);
}

} // namespace platform
