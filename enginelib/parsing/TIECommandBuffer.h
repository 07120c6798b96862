#pragma once

#include "LxEnginelibExport.h"

#include <QString>

namespace lx {

// Collects the lines typed at the prompt until they hold a complete command, as the CLIPS
// prompt does: a command may span lines, and once one is complete the rest of its line is
// dropped. Lines of blanks and comments alone are dropped too.
class LX_ENGINELIB_EXPORT TIECommandBuffer
{
public:
    // Adds one line (without its line break).
    void AppendLine(const QString &Line);
    // Takes the complete command the lines hold, if any, and empties the buffer.
    bool TakeCommand(QString &Command);
    // Whether no part of a command is waiting for more lines.
    bool IsEmpty() const { return FText.isEmpty(); }
    void Clear() { FText.clear(); }

private:
    QString FText;
};

} // namespace lx
