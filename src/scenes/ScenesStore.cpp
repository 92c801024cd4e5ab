// SPDX-License-Identifier: MIT
#include "scenes/ScenesStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include "lumivar_config.h"
#include "platform/SafeFile.h"
#include "prefs/Prefs.h"
#include "scenes/ScenesFile.h"
#include "text/Texts.h"

namespace scenes {

namespace {
// Warnings reach stderr by default: skipped lines (a few, then a count) and failed reads.
Q_LOGGING_CATEGORY(lcScenes, "lumivar.scenes")
} // namespace

ScenesStore::ScenesStore(QString path) : m_path(std::move(path)) {}

QString ScenesStore::FileName()
{
    return QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar.scenes");
}

QString ScenesStore::DefaultPath()
{
    const QString folder = Prefs::PreferencesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(FileName());
}

void ScenesStore::load(Report report)
{
    const bool warn = report == Report::Warnings;
    if (m_path.isEmpty())
        return;
    QByteArray content;
    QString reason;
    switch (platform::ReadRegularFile(m_path, kMaxFileBytes, &content, &reason)) {
    case platform::ReadStatus::Missing:
        return;
    case platform::ReadStatus::Unreadable:
        m_unreadable = reason;
        if (warn)
            qCWarning(lcScenes).noquote() << AppText::kMeldungSzenenUnlesbar().arg(m_path, reason);
        return;
    case platform::ReadStatus::Ok:
        break;
    }
    const ParsedScenes parsed = ParseScenes(content);
    if (warn) {
        // A few lines at most, however damaged the file.
        for (const QString& problem : parsed.problems)
            qCWarning(lcScenes).noquote()
                << AppText::kMeldungSzeneÜbersprungen().arg(m_path, problem);
        if (const qsizetype more = parsed.damaged - parsed.problems.size(); more > 0) {
            qCWarning(lcScenes).noquote()
                << AppText::kMeldungWeitereÜbersprungen().arg(m_path).arg(more);
        }
        if (parsed.overLimit > 0) {
            qCWarning(lcScenes).noquote() << AppText::kMeldungSzenenÜberGrenze()
                                                 .arg(m_path)
                                                 .arg(parsed.overLimit)
                                                 .arg(kMaxScenes);
        }
    }
    m_scenes = parsed.scenes;
    m_unsaved = false;
}

bool ScenesStore::save(QString* reason)
{
    if (m_path.isEmpty()) {
        m_unsaved = false;
        return true;
    }
    if (!m_unreadable.isEmpty()) {
        *reason = QStringLiteral("the scenes %1 could not be read at start (%2) and are not "
                                 "overwritten")
                      .arg(m_path, m_unreadable);
    } else if (const QString folder = QFileInfo(m_path).absolutePath(); !QDir().mkpath(folder)) {
        *reason = QStringLiteral("cannot create the folder %1").arg(folder);
    } else if (platform::SaveFileAtomically(m_path, FormatScenes(m_scenes), reason)) {
        m_unsaved = false;
        return true;
    }
    qCWarning(lcScenes).noquote() << AppText::kMeldungSzenenNichtGespeichert().arg(m_path, *reason);
    return false;
}

const Scene* ScenesStore::find(const QString& name) const
{
    for (const Scene& scene : m_scenes) {
        if (scene.name == name)
            return &scene;
    }
    return nullptr;
}

bool ScenesStore::put(const Scene& scene)
{
    for (Scene& existing : m_scenes) {
        if (existing.name == scene.name) {
            existing = scene;
            m_unsaved = true;
            return true;
        }
    }
    if (isFull())
        return false;
    m_scenes.append(scene);
    m_unsaved = true;
    return true;
}

bool ScenesStore::remove(const QString& name)
{
    for (qsizetype i = 0; i < m_scenes.size(); ++i) {
        if (m_scenes[i].name == name) {
            m_scenes.removeAt(i);
            m_unsaved = true;
            return true;
        }
    }
    return false;
}

QStringList ListedNames(const QString& path)
{
    ScenesStore own(path);
    own.load(ScenesStore::Report::Silent);
    return NamesOf(BuiltInScenes()) + NamesOf(own.scenes()) + ScriptNames();
}

} // namespace scenes
