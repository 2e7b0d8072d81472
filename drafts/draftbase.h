// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftformat.h"
#include "files/fileversion.h"

#include <functional>
#include <optional>

// What the text in the text area was made over, for a draft of it: the note file as
// the window last loaded or saved it (its kind, size and hash under the window's
// key), or, while restored text is on screen, the version an earlier run's draft
// was made over.
struct DraftBase
{
    std::optional<DraftFormat::MadeOver> origin;
    FileVersion::Kind kind = FileVersion::Missing;
    qint64 size = 0;
    quint64 hash = 0;
    quint64 hashKey = 0;
};
