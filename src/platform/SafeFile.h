// SPDX-License-Identifier: MIT
#pragma once
// Careful reading and writing of the small files the program keeps its state in: reading takes
// only a regular file of bounded size and never blocks, and writing replaces a file atomically,
// so that a full disk, a size limit or an interrupted save never costs the previous file.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

enum class ReadStatus { Ok, Missing, Unreadable };

// Reads the whole regular file at path into *content when it holds at most maxBytes. A path
// that does not exist gives Missing; one that is not a regular file (FIFO, device, folder, a link
// to one of those), is larger than maxBytes or cannot be read gives Unreadable with *reason set.
// Never blocks on a FIFO and never reads more than maxBytes + 1 bytes.
ReadStatus ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* content,
                           QString* reason);

// Replaces the file at path with content, atomically: every byte's write failure is seen before
// the commit (a full disk, RLIMIT_FSIZE), and the commit's result is checked. On failure the
// previous file stays whole, byte for byte, and false is returned with *reason set. Nothing else
// beside the file is touched: QSaveFile removes its own temporary when a save fails, and on
// Linux writes it unnamed until the commit, so a killed save leaves none. Its temporaries'
// names (the file's name, a dot and six letters) cannot be told from a user's own copy such as
// "<name>.backup", so no file is ever removed for looking like one.
bool SaveFileAtomically(const QString& path, const QByteArray& content, QString* reason);

} // namespace platform
