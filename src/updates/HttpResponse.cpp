// SPDX-License-Identifier: MIT
#include "updates/HttpResponse.h"

namespace {
bool allDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}
} // namespace

HttpResponseReader::State HttpResponseReader::fail()
{
    m_state = State::Failed;
    m_buffer.clear();
    m_body.clear();
    m_headers.clear();
    return m_state;
}

QByteArray HttpResponseReader::header(QByteArrayView name) const
{
    const QByteArray lower = name.toByteArray().toLower();
    for (const auto& [key, value] : m_headers) {
        if (key == lower)
            return value;
    }
    return QByteArray();
}

// Takes one line ending in LF (a CR before it dropped) off the buffer. False while the line is
// incomplete; fails the reading when it is longer than limit.
bool HttpResponseReader::takeLine(qsizetype limit, QByteArray& line)
{
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0) {
        if (m_buffer.size() > limit)
            fail();
        return false;
    }
    if (end + 1 > limit) {
        fail();
        return false;
    }
    line = m_buffer.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    m_buffer.remove(0, end + 1);
    return true;
}

HttpResponseReader::State HttpResponseReader::feed(QByteArrayView bytes)
{
    if (m_state != State::Reading)
        return m_state;
    m_buffer.append(bytes);
    while (m_state == State::Reading && !m_buffer.isEmpty()) {
        QByteArray line;
        switch (m_phase) {
        case Phase::StatusLine:
        case Phase::Headers:
        case Phase::Trailers: {
            if (!takeLine(kMaxHeaderBytes - m_headerBytes, line))
                return m_state;
            m_headerBytes += line.size() + 2;
            if (++m_headerLines > kMaxHeaderLines)
                return fail();
            bool ok = true;
            if (m_phase == Phase::StatusLine)
                ok = statusLine(line);
            else if (!line.isEmpty())
                ok = m_phase == Phase::Trailers || headerLine(line);
            else if (m_phase == Phase::Headers)
                ok = headersEnded();
            else
                m_state = State::Complete; // the empty line after the trailers
            if (!ok)
                return fail();
            break;
        }
        case Phase::ChunkSize:
            if (!takeLine(kMaxChunkLineBytes, line))
                return m_state;
            if (!chunkSizeLine(line))
                return fail();
            break;
        case Phase::ChunkEnd:
            if (!takeLine(kMaxChunkLineBytes, line))
                return m_state;
            if (!line.isEmpty())
                return fail();
            m_phase = Phase::ChunkSize;
            break;
        case Phase::Body:
        case Phase::ChunkData:
            takeBody(m_remaining < 0 ? m_buffer.size()
                                     : qMin<qint64>(m_remaining, m_buffer.size()));
            if (m_body.size() > kMaxBodyBytes)
                return fail();
            if (m_remaining == 0) {
                if (m_chunked)
                    m_phase = Phase::ChunkEnd;
                else
                    m_state = State::Complete;
            }
            break;
        }
    }
    return m_state;
}

HttpResponseReader::State HttpResponseReader::closed()
{
    if (m_state != State::Reading)
        return m_state;
    if (m_phase == Phase::Body && m_remaining < 0)
        return m_state = State::Complete;
    return fail();
}

void HttpResponseReader::takeBody(qint64 count)
{
    m_body.append(m_buffer.constData(), count);
    m_buffer.remove(0, count);
    if (m_remaining > 0)
        m_remaining -= count;
}

bool HttpResponseReader::statusLine(const QByteArray& line)
{
    // "HTTP/1.1 200 OK": the version, a space, three digits, and a reason that may be empty.
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line[8] != ' ' ||
        !allDigits(QByteArrayView(line).sliced(9, 3)) || (line.size() > 12 && line[12] != ' '))
        return false;
    m_status = line.mid(9, 3).toInt();
    if (m_status < 100)
        return false; // no such status
    m_headers.clear();
    m_phase = Phase::Headers;
    return true;
}

bool HttpResponseReader::headerLine(const QByteArray& line)
{
    if (line.startsWith(' ') || line.startsWith('\t')) {
        // A folded line continues the header before it.
        if (m_headers.isEmpty())
            return false;
        m_headers.last().second += ' ' + line.trimmed();
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon);
    if (name.contains(' ') || name.contains('\t'))
        return false;
    m_headers.append({name.toLower(), line.mid(colon + 1).trimmed()});
    return true;
}

bool HttpResponseReader::headersEnded()
{
    if (m_status >= 100 && m_status < 200) {
        if (m_status == 101)
            return false;            // no protocol switch was asked for
        m_phase = Phase::StatusLine; // an interim response: the real one follows
        return true;
    }
    m_phase = Phase::Body;
    if (m_status == 204 || m_status == 304) {
        m_state = State::Complete;
        return true;
    }
    const QByteArray coding = header("transfer-encoding");
    if (!coding.isNull()) {
        if (coding.trimmed().compare("chunked", Qt::CaseInsensitive) != 0)
            return false; // no other coding was offered
        m_chunked = true;
        m_phase = Phase::ChunkSize;
        return true;
    }
    const QByteArray length = header("content-length");
    if (length.isNull()) {
        m_remaining = -1;
        return true;
    }
    if (!allDigits(length) || length.size() > 18)
        return false;
    m_remaining = length.toLongLong();
    if (m_remaining > kMaxBodyBytes)
        return false;
    if (m_remaining == 0)
        m_state = State::Complete;
    return true;
}

bool HttpResponseReader::chunkSizeLine(const QByteArray& line)
{
    QByteArray size = line;
    if (const qsizetype extension = size.indexOf(';'); extension >= 0)
        size.truncate(extension);
    size = size.trimmed();
    if (size.isEmpty() || size.size() > 8)
        return false;
    bool ok = false;
    m_remaining = size.toLongLong(&ok, 16);
    if (!ok || m_remaining < 0 || m_body.size() + m_remaining > kMaxBodyBytes)
        return false;
    m_phase = m_remaining == 0 ? Phase::Trailers : Phase::ChunkData;
    return true;
}
