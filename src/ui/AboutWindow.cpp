// SPDX-License-Identifier: MIT
#include "ui/AboutWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "platform/Anchors.h"
#include "platform/Controls.h"
#include "ui/MenuBar1.h"
#include "text/Texts.h"

namespace {
constexpr QSize kSize(449, 156);
constexpr QSize kLogoSize(256, 256);

QLabel* makeLabel(QWidget* parent, const char* name, QRect rect, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(true); // opaque
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}
} // namespace

LogoCache::LogoCache(Loader loader) : m_loader(std::move(loader)) {}

QImage LogoCache::logo(const QString& resourceName)
{
    if (m_logo.isNull())
        m_logo = m_loader(resourceName);
    return m_logo;
}

QImage LogoCache::loadFromResources(const QString& resourceName)
{
    // Every flavour's logo is a PNG picture, under whatever name.
    return QImage(QStringLiteral(":/") + resourceName);
}

AboutWindow::AboutWindow(Content shown, MenuBar1& menuBar, LogoCache& logos)
    : m_content(std::move(shown)), m_logos(logos)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QMenuBar* bar = menuBar.installOn(this);

    setWindowTitle(AppText::kAboutTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("AboutWindowContent"));
    content->setFixedSize(kSize);
    setCentralWidget(content);
    const int menuHeight = bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
    setFixedSize(kSize + QSize(0, menuHeight));

    m_Versionsnummer =
        makeLabel(content, "Versionsnummer", {174, 10, 200, 20}, QStringLiteral("Version x.x.x"));
    m_Versionsnummer->setWordWrap(false);
    platform::Anchors::lock(m_Versionsnummer, Qt::LeftEdge | Qt::TopEdge);

    m_LogoCanvas = new platform::Canvas(content);
    m_LogoCanvas->setObjectName(QStringLiteral("LogoCanvas"));
    m_LogoCanvas->setGeometry(20, 14, 128, 128);
    platform::Anchors::lock(m_LogoCanvas, Qt::LeftEdge | Qt::TopEdge);
    m_LogoCanvas->onPaint = [this](QPainter& g) { LogoCanvas_Paint(g); };
    m_LogoCanvas->accessibleRole = QAccessible::Graphic;
    m_LogoCanvas->setAccessibleName(QStringLiteral("Lumivar"));

    m_AboutText =
        makeLabel(content, "AboutText", {174, 43, 255, 99},
                  AppText::kAboutDescription() + QStringLiteral("\n\n") + m_content.rights);
    m_AboutText->setWordWrap(true);
    m_AboutText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = m_AboutText->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_AboutText->setFont(small);
    platform::Anchors::lock(m_AboutText,
                            Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    Versionsnummer_Opening();

    // Escape and the platform's close keys (Ctrl+W, Ctrl+F4 on Windows) close it, as dialogs do.
    auto* closeWindow = new QAction(this);
    closeWindow->setObjectName(QStringLiteral("AboutClose"));
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key))
            keys << key;
    }
    closeWindow->setShortcuts(keys);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect bounds(QPoint(), size());
        bounds.moveCenter(screen->availableGeometry().center());
        setGeometry(bounds);
    }
}

void AboutWindow::Versionsnummer_Opening()
{
    m_Versionsnummer->setText(AppText::kAboutVersion().arg(m_content.version));
}

void AboutWindow::LogoCanvas_Paint(QPainter& g)
{
    g.eraseRect(QRect(QPoint(0, 0), m_LogoCanvas->size()));
    const QImage logo = m_logos.logo(m_content.logoResource);
    if (logo.isNull())
        return; // nothing to show; the next paint tries to load it again
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(0, 0, 128, 128), logo, QRect(QPoint(0, 0), kLogoSize));
}
