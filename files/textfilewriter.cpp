// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/textfilewriter.h"

#include "files/filewriteerror.h"
#include "files/toolkiterror.h"

#include <QCoreApplication>
#include <QFileInfo>

std::unique_ptr<TextStream> TextFileWriter::openTextFile(const QString &name, int mode, IfMissing ifMissing,
                                                         ContentHash *hash) const
{
    if (mode != ForWriting)
        throw ToolkitError(ToolkitError::InvalidProcedureCall,
                           QT_TRANSLATE_NOOP("ToolkitError", "Invalid procedure call or argument"));
    if (ifMissing == FailIfMissing && !QFileInfo::exists(name))
        throw FileWriteError(name, QCoreApplication::translate("TextFileWriter", "File not found"));
    auto stream = std::make_unique<TextStream>(name, hash);
    stream->open();
    return stream;
}
