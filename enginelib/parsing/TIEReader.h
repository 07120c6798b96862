#pragma once

#include "LxEnginelibExport.h"

#include "TIEStreamToken.h"

namespace lx {

// Splits knowledge-base text into tokens, counting lines and columns. Comments (from ";" to
// the end of the line) and white space are skipped.
class LX_ENGINELIB_EXPORT TIEReader
{
public:
    explicit TIEReader(const QString &Text, const QString &FileName = QString());

    TIEStreamToken Next();
    const TIEStreamToken &Peek();
    bool AtEnd();
    // Reads the rest of the current line (for readline); the newline is consumed, not returned.
    QString ReadLine();
    int Position() const { return FPosition; }
    // The offset just past the next complete form (a token, or a parenthesised list),
    // found without consuming it; the end of the text when the form is not closed.
    int NextFormEnd() const;
    // Moves forward to Offset, forgetting a token looked at with Peek.
    void SkipTo(int Offset);
    const QString &Text() const { return FText; }
    const QString &FileName() const { return FFileName; }
    int Line() const { return FLine; }
    int Column() const { return FPosition - FLineStart + 1; }

    static bool IsDelimiter(QChar c);
    // The value a bare word stands for: an integer, a float or a symbol.
    // An integer beyond 64 bits is clamped to the nearest limit, with Overflow set.
    static TIEValue ParseAtom(const QString &Word, TIETokenKind *Kind = nullptr, bool *Overflow = nullptr);

private:
    QChar Current() const;
    void Advance();
    void SkipBlanksAndComments();
    QString ReadWord();
    TIEStreamToken ReadToken();
    void ReadString(TIEStreamToken &Token);
    void ReadVariable(TIEStreamToken &Token, bool Multifield);

    QString FText;
    QString FFileName;
    int FPosition = 0;
    int FLine = 1;
    int FLineStart = 0;
    bool FHasPeek = false;
    TIEStreamToken FPeek;
};

} // namespace lx
