// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The versions of a note, newest first, as the history box lists them: when each
// was replaced, in the user's words and locale, its size, and its first line. The
// first line is read only when a row is shown, so that thousands of versions are
// listed at once.
class VersionList : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Entry
    {
        QString path;
        QDateTime replaced;
        qint64 size = 0;
    };
    using FirstLine = std::function<QString(const QString &path)>;

    VersionList(FirstLine firstLine, QObject *parent = nullptr);

    // `now` decides what is "today" and "yesterday".
    void setEntries(const QList<Entry> &newestFirst, const QDateTime &now);
    const Entry &entry(int row) const { return m_entries[row]; }
    // The time in words: "Today, 14:05:07", "Yesterday, 09:12:30", or the date and
    // time in the locale's own form.
    static QString when(const QDateTime &replaced, const QDateTime &now);

    enum Column { When, Size, FirstLineColumn, Columns };
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    FirstLine m_firstLine;
    QList<Entry> m_entries;
    QDateTime m_now;
    mutable QHash<int, QString> m_firstLines;
};
