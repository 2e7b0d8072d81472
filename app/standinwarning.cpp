// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/standinwarning.h"

QString StandInWarning::loaded(const QString &notesPath)
{
    return holds(tr("The note")) + QStringLiteral("\n\n") + tr("File: %1").arg(notesPath);
}

QString StandInWarning::pasted()
{
    return holds(tr("The pasted or dropped text"));
}

QString StandInWarning::holds(const QString &what)
{
    //: %1 is "The note" or "The pasted or dropped text"
    return tr("%1 holds one of the characters U+FDD2, U+FDD3 and U+FDD4, which Quillet uses in the text area in place "
              "of U+2029, U+FDD0 and U+FDD1. The next save writes each of them as the character it stands in for.")
        .arg(what);
}
