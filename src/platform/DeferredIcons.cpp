// SPDX-License-Identifier: MIT
#include "platform/DeferredIcons.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

namespace {
// An icon that is made by `make` the first time it is asked for a picture or a size. It is not
// null before then: the icons it stands for never are.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_made(std::make_shared<Made>(Made{std::move(make), QIcon(), false}))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // size is in device pixels; the caller sets the ratio of what it gets.
        QPixmap picture = icon().pixmap(size / scale, scale, mode, state);
        picture.setDevicePixelRatio(1.0);
        return picture;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return m_made->done && m_made->icon.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    struct Made {
        std::function<QIcon()> make;
        QIcon icon;
        bool done;
    };
    const QIcon& icon()
    {
        if (!m_made->done) {
            m_made->icon = m_made->make();
            m_made->done = true;
        }
        return m_made->icon;
    }

    std::shared_ptr<Made> m_made; // shared by the clones
};
} // namespace

QImage ReadPng(const QString& fileName)
{
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

DeferredIconsStyle::DeferredIconsStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconsStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const
{
    if (option || (standardIcon != SP_ToolBarHorizontalExtensionButton &&
                   standardIcon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const QPointer<QStyle> base = baseStyle();
    // Only read: the style asks the widget which way it reads.
    const QPointer<QWidget> asking = const_cast<QWidget*>(widget);
    return QIcon(new DeferredIconEngine([base, asking, standardIcon] {
        return base ? base->standardIcon(standardIcon, nullptr, asking.data()) : QIcon();
    }));
}

const QStyle* DeferredIconsStyle::drawingStyle(const QStyle* style)
{
    if (const auto* deferred = qobject_cast<const DeferredIconsStyle*>(style))
        return deferred->baseStyle();
    return style;
}

} // namespace platform
