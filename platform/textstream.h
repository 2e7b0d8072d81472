#pragma once

#include <QSaveFile>
#include <QString>

// A text file open for writing. The text is encoded in the system's encoding (UTF-8
// on Linux) with no byte-order mark. Until close() succeeds the old file is left as
// it was; a stream destroyed without closing discards what it wrote.
class TextStream
{
public:
    explicit TextStream(const QString &path);

    // Throws FileWriteError when the file cannot be opened.
    void open();
    // Writes the text as it is, adding no line break. Throws FileWriteError when the
    // text cannot be encoded or written.
    void write(const QString &text);
    // Puts the written file in the target's place. Throws FileWriteError on failure.
    void close();

private:
    [[noreturn]] void fail(const QString &reason);

    QString m_path;
    QSaveFile m_file;
};
