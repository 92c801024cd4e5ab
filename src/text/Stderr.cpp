// SPDX-License-Identifier: MIT
#include "text/Stderr.h"

#include <cstdio>

namespace Stderr {

QString Line(const QString& message)
{
    return QStringLiteral("lumivar: ") + message + u'\n';
}

void Say(const QString& message)
{
    Write(Line(message));
}

void Write(const QString& lines)
{
    if (lines.isEmpty())
        return;
    std::fputs(lines.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

bool Once::Say(const QString& tag, const QString& message)
{
    if (m_said.contains(tag))
        return false;
    m_said.insert(tag);
    Stderr::Say(message);
    return true;
}

} // namespace Stderr
