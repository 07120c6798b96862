#pragma once

#include "LxEditlibExport.h"

#include <QValidator>

namespace lx {

class TGEdit;

// The validator behind a TGEdit: every change to the text (a drop, an input
// method, QLineEdit's own setText and insert) passes through it, and it takes the edit's
// refused characters out, keeping the cursor where the user left it. It makes no sound: the
// edit beeps on the user paths it handles itself.
class LX_EDITLIB_EXPORT TGEditValidator : public QValidator
{
    Q_OBJECT

public:
    explicit TGEditValidator(TGEdit *Edit);

    State validate(QString &Input, int &Position) const override;

private:
    TGEdit *FEdit;
};

} // namespace lx
