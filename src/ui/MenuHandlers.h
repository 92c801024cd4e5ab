// SPDX-License-Identifier: MIT
#pragma once
// Menu commands are bound by item name: a window or the application registers a handler under
// the name of a menu item; a handler returns true when it has handled the command.
#include <QHash>
#include <QString>
#include <functional>

class MenuHandlers {
public:
    using Handler = std::function<bool()>;

    virtual ~MenuHandlers() = default;

    void AddMenuHandler(const QString& itemName, Handler handler)
    {
        m_handlers.insert(itemName, std::move(handler));
    }
    bool HasMenuHandler(const QString& itemName) const { return m_handlers.contains(itemName); }
    // Runs the handler registered under itemName; false when there is none or it declined.
    bool HandleMenuCommand(const QString& itemName) const
    {
        const auto it = m_handlers.constFind(itemName);
        return it != m_handlers.constEnd() && (*it)();
    }

private:
    QHash<QString, Handler> m_handlers;
};
