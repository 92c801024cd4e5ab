// SPDX-License-Identifier: MIT
#include "platform/Anchors.h"

#include <QEvent>
#include <QResizeEvent>

namespace platform {

namespace {
const char* const kEdgesProperty = "lumivarLockedEdges";
}

Anchors::Anchors(QWidget* parent) : QObject(parent), m_parent(parent), m_size(parent->size())
{
    setObjectName(QStringLiteral("lumivarAnchors"));
    parent->installEventFilter(this);
}

Anchors& Anchors::of(QWidget* parent)
{
    Q_ASSERT(parent);
    auto* existing =
        parent->findChild<Anchors*>(QStringLiteral("lumivarAnchors"), Qt::FindDirectChildrenOnly);
    return existing ? *existing : *new Anchors(parent);
}

void Anchors::lock(QWidget* child, Qt::Edges edges)
{
    QWidget* parent = child->parentWidget();
    Q_ASSERT(parent);
    of(parent).m_locks.append({child, edges});
    child->setProperty(kEdgesProperty, QVariant::fromValue(int(edges)));
}

Qt::Edges Anchors::edgesOf(const QWidget* child)
{
    return Qt::Edges(child->property(kEdgesProperty).toInt());
}

bool Anchors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_parent && event->type() == QEvent::Resize)
        apply(static_cast<QResizeEvent*>(event)->size());
    return false;
}

void Anchors::apply(QSize parentSize)
{
    const int dw = parentSize.width() - m_size.width();
    const int dh = parentSize.height() - m_size.height();
    m_size = parentSize;
    if (dw == 0 && dh == 0)
        return;
    for (const Lock& lock : std::as_const(m_locks)) {
        if (!lock.child)
            continue;
        QRect g = lock.child->geometry();
        if (lock.edges & Qt::RightEdge) {
            if (lock.edges & Qt::LeftEdge)
                g.setWidth(g.width() + dw);
            else
                g.translate(dw, 0);
        }
        if (lock.edges & Qt::BottomEdge) {
            if (lock.edges & Qt::TopEdge)
                g.setHeight(g.height() + dh);
            else
                g.translate(0, dh);
        }
        lock.child->setGeometry(g);
    }
}

} // namespace platform
