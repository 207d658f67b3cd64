/*
 * Backs the Settings interface with one QSettings object, which each instance owns and opens on a
 * file the caller names.
 */
#pragma once

#include "platform/settings.h"

#include <QSettings>
#include <QString>

namespace orvello::qt {

// Settings in an ini file, written as they change.
class QtSettings final : public Settings {
public:
    // Naming IniFormat keeps QSettings out of the platform's native store, such as the registry on
    // Windows.
    explicit QtSettings(const QString& file) : settings_(file, QSettings::IniFormat) {}

    [[nodiscard]] std::string text(const std::string& key) const override;
    void setText(const std::string& key, const std::string& value) override;
    [[nodiscard]] std::vector<std::string> list(const std::string& key) const override;
    void setList(const std::string& key, const std::vector<std::string>& values) override;

private:
    QSettings settings_;
};

} // namespace orvello::qt
