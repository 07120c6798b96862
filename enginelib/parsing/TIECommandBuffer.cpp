#include "TIECommandBuffer.h"

#include "TIEReader.h"

namespace lx {

void TIECommandBuffer::AppendLine(const QString &Line)
{
    FText += Line;
    FText += QLatin1Char('\n');
}

bool TIECommandBuffer::TakeCommand(QString &Command)
{
    TIEReader reader(FText);
    if (reader.AtEnd()) {
        FText.clear();
        return false;
    }
    // The text always ends with a line break, so a form that ends before the end is closed.
    int end = reader.NextFormEnd();
    if (end >= FText.size())
        return false;
    Command = FText.left(end);
    FText.clear();
    return true;
}

} // namespace lx
