// SPDX-License-Identifier: MIT
#pragma once
// A real X server with a window manager for the tests that need one: Xvfb on a free display and
// openbox, started by the object and ended with it. It sets DISPLAY, so that a QApplication made
// afterwards on the "xcb" platform (and every program the test starts) uses it; the object must
// outlive that application. Where it cannot start, error() says why, for the test's skip.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <sys/types.h>

class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    QString error() const { return m_error; }

private:
    // Starts a program; quiet sends its output to /dev/null.
    static pid_t spawn(std::initializer_list<const char*> arguments, bool quiet = false);

    QString m_error;
    pid_t m_xvfb = -1;
    pid_t m_openbox = -1;
};

// Runs xdotool with arguments against the X server; true when it succeeded within 10 s.
bool xdotool(const QStringList& arguments);
