// SPDX-License-Identifier: MIT
#pragma once
// Locks a child widget to edges of its parent, the way the program's layout is described: a child
// locked to an edge keeps its distance from that edge when the parent changes size; locked to
// both opposite edges it stretches. Each resize of the parent moves or stretches the locked
// children by the change in the parent's size, so a child that the program moves later keeps its
// new place.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace platform {

class Anchors : public QObject {
    Q_OBJECT

public:
    // The Anchors object of a parent, created on first use and owned by the parent.
    static Anchors& of(QWidget* parent);

    // Locks child (a direct child of the parent) to the given edges.
    static void lock(QWidget* child, Qt::Edges edges);

    // The edges a widget was locked to (an empty set when it was never locked).
    static Qt::Edges edgesOf(const QWidget* child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Anchors(QWidget* parent);
    void apply(QSize parentSize);

    struct Lock {
        QPointer<QWidget> child;
        Qt::Edges edges;
    };
    QWidget* m_parent;
    QSize m_size; // the parent's size the children are placed for
    QList<Lock> m_locks;
};

} // namespace platform
