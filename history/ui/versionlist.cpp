// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/versionlist.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The locale's time with seconds, without the zone (as the clock shows it).
QString timeWithSeconds(const QTime &time, const QLocale &locale)
{
    QString format;
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            format += c;
    }
    static const QRegularExpression emptyBrackets(QStringLiteral("\\(\\s*\\)"));
    return locale.toString(time, format.remove(emptyBrackets).simplified());
}

} // namespace

VersionList::VersionList(FirstLine firstLine, QObject *parent)
    : QAbstractTableModel(parent), m_firstLine(std::move(firstLine))
{
}

void VersionList::setEntries(const QList<Entry> &newestFirst, const QDateTime &now)
{
    beginResetModel();
    m_entries = newestFirst;
    m_now = now;
    m_firstLines.clear();
    endResetModel();
}

QString VersionList::when(const QDateTime &replaced, const QDateTime &now)
{
    const QLocale locale;
    const QDateTime local = replaced.toLocalTime();
    const QString time = timeWithSeconds(local.time(), locale);
    const qint64 daysAgo = local.date().daysTo(now.toLocalTime().date());
    if (daysAgo == 0)
        return tr("Today, %1").arg(time);
    if (daysAgo == 1)
        return tr("Yesterday, %1").arg(time);
    return locale.toString(local, QLocale::ShortFormat);
}

int VersionList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int VersionList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant VersionList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const Entry &version = m_entries[index.row()];
    switch (index.column()) {
    case When: return when(version.replaced, m_now);
    case Size: return QLocale().formattedDataSize(version.size);
    case FirstLineColumn: {
        auto found = m_firstLines.constFind(index.row());
        if (found == m_firstLines.constEnd())
            found = m_firstLines.insert(index.row(), m_firstLine ? m_firstLine(version.path) : QString());
        return *found;
    }
    default: return {};
    }
}

QVariant VersionList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case When: return tr("Replaced");
    case Size: return tr("Size");
    case FirstLineColumn: return tr("First line");
    default: return {};
    }
}
