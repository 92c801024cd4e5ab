// SPDX-License-Identifier: MIT
#include "app/TrayIcon.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include "light/LightSwitch.h"
#include "lumivar_config.h"
#include "mainwindow/LumivarFenster.h"
#include "text/Texts.h"
#include "ui/MenuBar1.h"

namespace {
// The icon the desktop finds under the program's id in the icon theme (the installed hicolor
// icons; a panel then draws it at its own size), else the logo.
QIcon programIcon()
{
    return QIcon::fromTheme(QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar"),
                            QIcon(QStringLiteral(":/AppSymbol2x.png")));
}
} // namespace

TrayIcon::TrayIcon(MenuBar1& menus, LumivarFenster& window, light::LightSwitch& lightSwitch,
                   std::function<void()> showWindow, QObject* parent)
    : QObject(parent), m_menus(menus), m_window(window), m_switch(lightSwitch),
      m_showWindow(std::move(showWindow)), m_menu(std::make_unique<QMenu>())
{
    m_menu->setObjectName(QStringLiteral("TrayMenu"));
    buildMenu();
    m_icon = new QSystemTrayIcon(programIcon(), this);
    m_icon->setToolTip(QStringLiteral("Lumivar"));
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    toggleWindow();
            });
    m_window.installEventFilter(this);
}

TrayIcon::~TrayIcon()
{
    m_window.removeEventFilter(this);
    delete m_icon; // out of the tray before its menu goes
    // Qt frees the items of a menu's copy for the desktop (com.canonical.dbusmenu) as they are
    // taken out of the menu, not when the menu goes: out they go first.
    for (QMenu* submenu : m_menu->findChildren<QMenu*>())
        submenu->clear();
    m_menu->clear();
}

void TrayIcon::buildMenu()
{
    QMenu* menu = m_menu.get();
    QAction* on = menu->addAction(AppText::kLichtAn());
    on->setObjectName(QStringLiteral("TrayLightOn"));
    connect(on, &QAction::triggered, &m_switch, &light::LightSwitch::turnOn);
    QAction* off = menu->addAction(AppText::kLichtAus());
    off->setObjectName(QStringLiteral("TrayLightOff"));
    connect(off, &QAction::triggered, &m_switch, &light::LightSwitch::turnOff);
    // The menu bar's items of the same commands (the Window menu's edge light and timer where
    // the build has them).
    const auto addItem = [&](const char* name) {
        if (QAction* item = m_menus.item(QString::fromUtf8(name)))
            menu->addAction(item);
    };
    addItem("WindowEdgeLight");
    menu->addSeparator();

    m_scenes = menu->addMenu(AppText::kSzenenMenu());
    m_scenes->setObjectName(QStringLiteral("TrayScenes"));
    listScenes();
    connect(&m_menus, &MenuBar1::sceneItemsChanged, this, &TrayIcon::listScenes);
    for (const char* name : {"ScenesBrighter", "ScenesDimmer", "ScenesWarmer", "ScenesCooler"})
        addItem(name);
    if (QMenu* timer = m_menus.menu(QStringLiteral("WindowOffAfter"))) {
        menu->addSeparator();
        QMenu* copy = menu->addMenu(timer->title());
        copy->addActions(timer->actions());
    }
    menu->addSeparator();
    addItem("FileQuit");
}

void TrayIcon::listScenes()
{
    m_scenes->clear();
    QList<QAction*> items = m_menus.sceneItems();
    // The list ends with a separator before the Szenen menu's other items; here nothing follows.
    if (!items.isEmpty() && items.last()->isSeparator())
        items.removeLast();
    m_scenes->addActions(items);
}

void TrayIcon::setShown(bool shown)
{
    m_icon->setVisible(shown);
}

bool TrayIcon::isShown() const
{
    return m_icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::toggleWindow()
{
    if (m_window.isVisible() && !m_window.isMinimized())
        m_window.hide();
    else
        m_showWindow();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    // The user's close (title bar, window manager) reaches the window as a spontaneous event;
    // the program's own close at quit does not, and goes on to the closing steps.
    if (watched == &m_window && event->type() == QEvent::Close && event->spontaneous() &&
        isShown()) {
        event->ignore();
        m_window.hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
