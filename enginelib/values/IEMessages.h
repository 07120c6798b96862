#pragma once

#include <QString>

namespace lx {

// Messages the editors raise EIEException with; those with %1 (to %3) are formatted with
// QString::arg.
inline const QString SUnknownEngine = QStringLiteral("No inference engine is set");
inline const QString SMissingRule = QStringLiteral("No rule is set to edit");
inline const QString SMissingFactSet = QStringLiteral("No fact set is set to edit");
inline const QString SMissingName = QStringLiteral("A value needs a name");
inline const QString SInvalidVariableName = QStringLiteral("%1 is not a valid variable name");
inline const QString SInvalidSlotDefault = QStringLiteral("%1 is not a valid default for this slot");
// The slot's types (upper case), the value's text, the name of the value's type.
inline const QString SNotCorrectType = QStringLiteral("The slot takes %1; %2 is of type %3");
inline const QString SDuplicateRuleNames = QStringLiteral("A rule named %1 exists already");
inline const QString SDuplicateDefTypeNames = QStringLiteral("A defined type named %1 exists already");

// Captions of the editor dialogs.
inline const QString SConsoleEditor = QStringLiteral("Console Editor");
inline const QString SFactsEditor = QStringLiteral("Edit Facts...");
inline const QString SFactSetEditor = QStringLiteral("Edit Fact Set...");
inline const QString SFactTemplatesEditor = QStringLiteral("Edit Fact Templates...");
inline const QString SDefinedTypesEditor = QStringLiteral("Edit Defined Types...");
inline const QString SRulesEditor = QStringLiteral("Edit Rules...");
inline const QString SGlobalVariablesEditor = QStringLiteral("Edit Global Variables...");
inline const QString SFunctionsEditor = QStringLiteral("Edit Functions...");

} // namespace lx
