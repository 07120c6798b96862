#pragma once

#include "LxEnginelibExport.h"

#include <Exception.h>

namespace lx {

// An error of the inference engine: bad knowledge-base text, a failed command or file.
class LX_ENGINELIB_EXPORT EIEException : public Exception
{
public:
    using Exception::Exception;
};

// A syntax error, with where it was found (line and column count from 1; 0 when unknown).
// The message is "[ID] text" as the engine prints it; Echo holds the construct text read up
// to the error, empty for a command.
class LX_ENGINELIB_EXPORT EIEParseException : public EIEException
{
public:
    EIEParseException(const QString &Message, const QString &FileName, int Line, int Column);
    const QString &FileName() const { return FFileName; }
    int Line() const { return FLine; }
    int Column() const { return FColumn; }

    QString ErrorId;
    bool LeadingNewLine = false;
    QString Echo;

private:
    QString FFileName;
    int FLine;
    int FColumn;
};

// Raised inside evaluation once the error message has been printed; it unwinds the running
// command, function or rule firing.
class LX_ENGINELIB_EXPORT EIEEvaluationError : public EIEException
{
public:
    using EIEException::EIEException;
};

} // namespace lx
