#include "EIEException.h"

namespace lx {

EIEParseException::EIEParseException(const QString &Message, const QString &FileName, int Line,
                                     int Column)
    : EIEException(Message), FFileName(FileName), FLine(Line), FColumn(Column)
{
}

} // namespace lx
