// SPDX-License-Identifier: MIT
#pragma once
// The application's style with the icons that the first frame never shows made when first
// drawn. A menu bar asks its style for the icon of its overflow button when it is made; Qt
// reads that picture through QImageReader, which without a format loads every image plug-in to
// ask it, before the window has shown anything. The button shows only when the menus do not fit.
#include <QImage>
#include <QProxyStyle>

namespace platform {

// Reads a PNG picture with Qt's own reader, without asking the image plug-ins first (asking
// loads them all).
QImage ReadPng(const QString& fileName);

class DeferredIconsStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps base (taking it over), which draws everything as before.
    explicit DeferredIconsStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

    // The style that does the drawing: base when style is one of these, else style.
    static const QStyle* drawingStyle(const QStyle* style);
};

} // namespace platform
