// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftrecovery.h"

#include "document/notedocument.h"
#include "document/textintake.h"
#include "drafts/draftjournal.h"
#include "drafts/draftwriter.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTextDocument>

#include <algorithm>

namespace {

QString nameOf(const DraftStore::Orphan &orphan)
{
    return QFileInfo(orphan.path).fileName();
}

QString timeOf(const DraftStore::Orphan &orphan)
{
    return QLocale::system().toString(orphan.draft->lastEdit, QLocale::LongFormat);
}

void removeAll(const QList<DraftStore::Orphan> &orphans)
{
    for (const DraftStore::Orphan &orphan : orphans)
        DraftWriter::removeDraft(orphan.path);
}

} // namespace

DraftRecovery::DraftRecovery(const DraftStore &store, DraftJournal &journal, NoteDocument &note,
                             RestoredOver restoredOver)
    : m_store(store), m_journal(journal), m_note(note), m_restoredOver(std::move(restoredOver))
{
}

std::optional<DraftRecovery::Offer> DraftRecovery::findUnsaved() const
{
    QList<DraftStore::Orphan> orphans = m_store.orphans(m_journal.draftPath());
    if (orphans.isEmpty())
        return std::nullopt;
    QSet<QString> taken; // drafts a later run took over
    for (const DraftStore::Orphan &orphan : std::as_const(orphans))
        if (orphan.draft)
            for (const QString &name : orphan.draft->supersedes)
                taken.insert(name);

    const QString shown = m_note.textDocument().toRawText();
    Offer offer;
    QList<DraftStore::Orphan> nothingUnsaved;
    for (DraftStore::Orphan &orphan : orphans) {
        if (orphan.draft && taken.contains(nameOf(orphan)))
            offer.superseded.append(std::move(orphan));
        else if (!orphan.draft || orphan.draft->raw == shown)
            nothingUnsaved.append(std::move(orphan));
        else
            offer.drafts.append(std::move(orphan));
    }
    removeAll(nothingUnsaved);
    if (offer.drafts.isEmpty()) {
        removeAll(offer.superseded);
        return std::nullopt;
    }
    // One text in several drafts is offered once, as its newest draft has it; the
    // others go with it. A window killed just after Load Theirs set its text aside
    // leaves two: the text set aside and its own draft that still held it.
    const auto newer = [](const DraftStore::Orphan &a, const DraftStore::Orphan &b) {
        if (a.draft->lastEdit != b.draft->lastEdit)
            return a.draft->lastEdit > b.draft->lastEdit;
        // A text Load Theirs set aside left its window before what the window then
        // held was edited: in the same millisecond it is the older of the two.
        if (a.draft->setAside != b.draft->setAside)
            return b.draft->setAside;
        return a.path < b.path;
    };
    QList<DraftStore::Orphan> distinct;
    QHash<QString, qsizetype> kept; // a text, and where it is in `distinct`
    for (DraftStore::Orphan &orphan : offer.drafts) {
        const auto same = kept.constFind(orphan.draft->raw);
        if (same == kept.cend()) {
            kept.insert(orphan.draft->raw, distinct.size());
            distinct.append(std::move(orphan));
            continue;
        }
        DraftStore::Orphan &other = distinct[*same];
        offer.superseded.append(newer(orphan, other) ? std::exchange(other, std::move(orphan)) : std::move(orphan));
    }
    offer.drafts = std::move(distinct);
    // Newest first; drafts last changed in the same millisecond in the order of
    // their names, so that the order is the same at every start.
    std::sort(offer.drafts.begin(), offer.drafts.end(), newer);
    return offer;
}

QString DraftRecovery::question(const Offer &offer)
{
    const DraftStore::Orphan &newest = offer.drafts.first();
    const auto setAside = std::count_if(offer.drafts.cbegin(), offer.drafts.cend(),
                                        [](const DraftStore::Orphan &orphan) { return orphan.draft->setAside; });
    if (offer.drafts.size() == 1 && setAside == 1)
        return tr("Quillet ended after Load Theirs had put the other version of the note in the text area, in place "
                  "of your text, which it had set aside.\n\nFile: %1\nSet aside: %2\n\n"
                  "Restore your text to the text area, to look at it and save it, or discard it for good?")
            .arg(newest.draft->notesPath, timeOf(newest));
    if (offer.drafts.size() == 1)
        return tr("Changes to the note were not saved before Quillet ended.\n\nFile: %1\nLast changed: %2\n\n"
                  "Restore them to the text area, to look at them and save them, or discard them for good?")
            .arg(newest.draft->notesPath, timeOf(newest));
    QString times;
    for (const DraftStore::Orphan &orphan : offer.drafts)
        times += setAside == 0 ? tr("\n- last changed %1").arg(timeOf(orphan))
                 : orphan.draft->setAside
                     ? tr("\n- your text from before Load Theirs, set aside %1").arg(timeOf(orphan))
                     : tr("\n- changes not saved, last changed %1").arg(timeOf(orphan));
    if (setAside == 0)
        return tr("Changes to the note were not saved in %n windows of Quillet that were open at the same time "
                  "and have ended.\n\nFile: %1%2\n\n"
                  "Restore puts their texts into the text area one after another, the newest first, for you to keep "
                  "what you need and save it; Discard removes them all for good.",
                  nullptr, int(offer.drafts.size()))
            .arg(newest.draft->notesPath, times);
    return tr("Texts of the note were not saved before Quillet ended.\n\nFile: %1%2\n\n"
              "Restore puts them into the text area one after another, the newest first, for you to keep what you "
              "need and save it; Discard removes them all for good.")
        .arg(newest.draft->notesPath, times);
}

void DraftRecovery::restore(const Offer &offer)
{
    const DraftFormat::Draft &newest = *offer.drafts.first().draft;
    const auto windows = std::count_if(offer.drafts.cbegin(), offer.drafts.cend(),
                                       [](const DraftStore::Orphan &orphan) { return !orphan.draft->setAside; });
    QString raw = newest.raw;
    for (const DraftStore::Orphan &other : offer.drafts.sliced(1)) {
        const QString line
            = other.draft->setAside ? tr("--- Your text from before Load Theirs, set aside %1 ---").arg(timeOf(other))
              : windows > 1         ? tr("--- Unsaved text of another window, last changed %1 ---").arg(timeOf(other))
                                    : tr("--- Unsaved changes, last changed %1 ---").arg(timeOf(other));
        raw += QChar::ParagraphSeparator + line + QChar::ParagraphSeparator + other.draft->raw;
    }
    if (newest.madeOver)
        m_restoredOver(*newest.madeOver, newest.notesPath);
    QStringList names, paths;
    for (const QList<DraftStore::Orphan> *list : {&offer.drafts, &offer.superseded})
        for (const DraftStore::Orphan &orphan : *list) {
            names.append(nameOf(orphan));
            paths.append(orphan.path);
        }
    // A large text goes in between the window's events, as a load does. Until it is
    // all in, the drafts restored are the only copy of it: this window's draft takes
    // it over (and names them as taken over) only once it is whole, and they go once
    // that draft is on disk.
    m_journal.hold();
    m_note.intake().start(NoteDocument::Intake::Replace, std::move(raw),
                          [this, lineBreak = newest.lineBreak, names, paths](const QString &) {
                              m_note.setLineBreak(lineBreak);
                              m_journal.setSupersedes(names);
                              m_journal.restartUnsaved();
                              m_journal.flush();
                              for (const QString &path : paths)
                                  m_journal.removeOnceWritten(path);
                          });
}

void DraftRecovery::discard(const Offer &offer)
{
    removeAll(offer.drafts);
    removeAll(offer.superseded);
}
