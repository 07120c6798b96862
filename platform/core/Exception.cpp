/*
 * Stores the message with a UTF-8 copy, whose buffer what() returns.
 */
#include "Exception.h"

namespace lx {

Exception::Exception(const QString &Message) : FMessage(Message), FUtf8(Message.toUtf8()) { }

} // namespace lx
