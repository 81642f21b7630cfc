#include "settings/ProgramSettings.h"

QString ProgramSettings::programString(const QString& name) const {
    if (!Registry)
        return QString();
    if (const std::optional<SettingsKey> program = Registry->openProgramKey())
        return program->readString(name).value_or(QString());
    return QString();
}

std::optional<int> ProgramSettings::programInteger(const QString& name) const {
    if (!Registry)
        return std::nullopt;
    if (const std::optional<SettingsKey> program = Registry->openProgramKey())
        return program->readInteger(name);
    return std::nullopt;
}

void ProgramSettings::setProgramString(const QString& name, const QString& value) {
    if (!Registry)
        return;
    if (std::optional<SettingsKey> program = Registry->openProgramKey())
        program->writeString(name, value);
}

void ProgramSettings::setProgramInteger(const QString& name, int value) {
    if (!Registry)
        return;
    if (std::optional<SettingsKey> program = Registry->openProgramKey())
        program->writeInteger(name, value);
}
