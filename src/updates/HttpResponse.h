// SPDX-License-Identifier: MIT
#pragma once
// Reads one HTTP/1.1 response as its bytes arrive, within fixed bounds, so that a server can make
// the reader hold no more than them: the status line and the header lines (of interim 1xx
// responses and chunk trailers too) together at most kMaxHeaderBytes in at most kMaxHeaderLines
// lines, one chunk-size line at most kMaxChunkLineBytes, the body at most kMaxBodyBytes. Anything
// beyond, and anything malformed, ends the reading as Failed. Pure QtCore: tested and fuzzed on
// its own.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

class HttpResponseReader {
public:
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
    static constexpr qsizetype kMaxHeaderLines = 200;
    static constexpr qsizetype kMaxChunkLineBytes = 1024;
    static constexpr qsizetype kMaxBodyBytes = 1024 * 1024;

    enum class State { Reading, Complete, Failed };

    // Takes the next bytes received and returns the state after them. Bytes after a complete or
    // failed response are ignored.
    State feed(QByteArrayView bytes);
    // The server closed the connection: a body that runs until then is complete, any other
    // response still being read is cut off.
    State closed();

    State state() const { return m_state; }
    int status() const { return m_status; }
    // The value of the first header called name (compared without case), or a null array.
    QByteArray header(QByteArrayView name) const;
    const QByteArray& body() const { return m_body; }

private:
    enum class Phase { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };

    State fail();
    bool takeLine(qsizetype limit, QByteArray& line);
    bool statusLine(const QByteArray& line);
    bool headerLine(const QByteArray& line);
    bool headersEnded();
    bool chunkSizeLine(const QByteArray& line);
    void takeBody(qint64 count);

    State m_state = State::Reading;
    Phase m_phase = Phase::StatusLine;
    QByteArray m_buffer; // received, not yet read
    qsizetype m_headerBytes = 0;
    qsizetype m_headerLines = 0;
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_headers; // names in lower case
    qint64 m_remaining = -1; // of the body or the chunk; -1: until the server closes
    bool m_chunked = false;
    QByteArray m_body;
};
