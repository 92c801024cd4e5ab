// SPDX-License-Identifier: MIT
#pragma once
// The About window: logo, version and a line of description. At most one exists at a time; its
// owner creates it on demand, and it deletes itself when closed.
#include <QImage>
#include <QMainWindow>
#include <functional>

#include "ui/MenuHandlers.h"

class MenuBar1;
class QLabel;
class QPainter;
namespace platform {
class Canvas;
}

// The logo picture, loaded once for the program's life; while it could not be loaded, every
// request tries again.
class LogoCache {
public:
    using Loader = std::function<QImage(const QString& resourceName)>;

    explicit LogoCache(Loader loader = loadFromResources);

    QImage logo(const QString& resourceName);

    // Loads ":/<resourceName>" from the application's resources.
    static QImage loadFromResources(const QString& resourceName);

private:
    Loader m_loader;
    QImage m_logo;
};

class AboutWindow : public QMainWindow, public MenuHandlers {
    Q_OBJECT

public:
    // What the window shows besides its description.
    struct Content {
        QString logoResource; // the logo's name among the resources
        QString version;      // the short version ("1.1.0b")
        QString rights;       // the year and the holder of the rights
    };

    AboutWindow(Content content, MenuBar1& menuBar, LogoCache& logos);

    QLabel* Versionsnummer() const { return m_Versionsnummer; }
    platform::Canvas* LogoCanvas() const { return m_LogoCanvas; }
    QLabel* AboutText() const { return m_AboutText; }

private:
    void Versionsnummer_Opening();
    void LogoCanvas_Paint(QPainter& g);

    const Content m_content;
    LogoCache& m_logos;
    QLabel* m_Versionsnummer = nullptr;
    platform::Canvas* m_LogoCanvas = nullptr;
    QLabel* m_AboutText = nullptr;
};
