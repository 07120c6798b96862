#include "TUserPackage.h"

#include "TInferenceEngine.h"

namespace lx {

void TUserPackage::AddFunction(const QString &Name, int MinArgs, int MaxArgs, const QString &ArgTypes,
                               TIEFunctionHandler Handler, QChar ReturnType)
{
    auto function = std::make_shared<TUserFunction>();
    function->Name = Name;
    function->MinArgs = MinArgs;
    function->MaxArgs = MaxArgs;
    function->ArgTypes = ArgTypes;
    function->Native = std::move(Handler);
    function->ReturnType = ReturnType;
    FFunctions.Add(function);
}

void TUserPackage::Install(TInferenceEngine &Engine) const
{
    for (int i = 0; i < FFunctions.Count(); ++i) {
        const TUserFunction &function = *FFunctions.Item(i);
        if (function.Native)
            Engine.DefineFunction(function.Name, function.MinArgs, function.MaxArgs, function.ArgTypes,
                                  function.Native, function.ReturnType);
    }
}

} // namespace lx
