#include "TGEditValidator.h"

#include "TGEdit.h"

namespace lx {

TGEditValidator::TGEditValidator(TGEdit *Edit) : QValidator(Edit), FEdit(Edit) { }

QValidator::State TGEditValidator::validate(QString &Input, int &Position) const
{
    QString kept;
    kept.reserve(Input.size());
    int position = Position;
    for (qsizetype i = 0; i < Input.size(); ++i) {
        const QChar character = Input.at(i);
        if (!FEdit->IsRefused(character))
            kept.append(character);
        else if (i < Position)
            --position;
    }
    if (kept.size() != Input.size()) {
        Input = kept;
        Position = position;
    }
    return Acceptable;
}

} // namespace lx
