// SPDX-License-Identifier: MIT
#pragma once
// The user's own scenes and their file, "<prefix>.Lumivar.scenes" beside the preferences file
// (the format is told in ScenesFile.h). The file is read once at start and written whenever the
// user saves or deletes a scene, atomically: a failed write leaves the previous file whole.
#include <QList>
#include <QString>
#include <QStringList>

#include "scenes/Scene.h"

namespace scenes {

class ScenesStore {
public:
    // A store for the file at path; with an empty path the scenes live in memory only.
    explicit ScenesStore(QString path = QString());

    // "<prefix>.Lumivar.scenes".
    static QString FileName();
    // FileName() in the user's preferences folder, or an empty text when the platform names no
    // such folder.
    static QString DefaultPath();

    QString path() const { return m_path; }

    // Reads the file. Skipped lines are reported in warnings of the lumivar.scenes category: the
    // first few one by one, the rest in a count; a missing file leaves the store empty. A file that
    // exists but cannot be read is reported and never overwritten in this run, so that the scenes
    // in it are not lost. A Silent load reports nothing, for a look at the file before the run that
    // reports.
    enum class Report { Warnings, Silent };
    void load(Report report = Report::Warnings);
    // Writes every scene to the file. False, with *reason set, when nothing was written; the
    // scenes stay in the store and the next save tries again.
    bool save(QString* reason);
    bool hasUnsavedChanges() const { return m_unsaved; }

    // The user's scenes, in the order they were first saved.
    const QList<Scene>& scenes() const { return m_scenes; }
    const Scene* find(const QString& name) const;
    bool isFull() const { return m_scenes.size() >= kMaxScenes; }

    // Puts scene into the store; one of the same name is replaced in its place. False, with the
    // store unchanged, when the name is new and the store is full.
    bool put(const Scene& scene);
    // Takes the scene called name out; false when there is none.
    bool remove(const QString& name);

    // The most the file may hold to be read.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

private:
    QString m_path;
    QList<Scene> m_scenes;
    bool m_unsaved = false;
    QString m_unreadable; // why the file could not be read at load; empty when it could
};

// The names the Szenen menu lists: the built-in scenes in the user's language, then the user's
// own as the file at path holds them (read silently).
QStringList ListedNames(const QString& path = ScenesStore::DefaultPath());

} // namespace scenes
