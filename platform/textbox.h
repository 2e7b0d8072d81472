#pragma once

#include <QPlainTextEdit>

// The note's text area. text() gives the text back with its line breaks in the form
// the text was last written with (CR LF, LF or CR: the first line break of the
// written text decides; LF when it had none), so that a note keeps the line breaks
// of its file while the editor itself works with plain line feeds.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    QString lineBreak() const { return m_lineBreak; }

private:
    QString m_lineBreak = QStringLiteral("\n");
};
