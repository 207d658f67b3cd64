#pragma once

#include "platform/image_source.h"

#include <QString>

namespace orvello::qt {

// Decodes pictures with Qt. A bare name is looked for in the working
// directory first, then in the data folder.
class QtImageSource : public ImageSource {
public:
    explicit QtImageSource(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}
    Bitmap load(const std::string& name) override;

    // share/orvello beside the executable's bin folder.
    static QString defaultDataFolder();

private:
    [[nodiscard]] QString resolve(const QString& name) const;
    QString dataFolder_;
};

} // namespace orvello::qt
