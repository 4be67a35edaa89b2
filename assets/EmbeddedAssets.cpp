/*
 * Looks up one built-in asset by file name under ":/assets/" and hands back its bytes in place.
 */
#include "assets/EmbeddedAssets.h"

#include <QResource>
#include <QString>
#include <stdexcept>
#include <string>

std::span<const std::uint8_t> embeddedAsset(std::string_view fileName) {
    const QResource resource(QStringLiteral(":/assets/") +
                             QString::fromUtf8(fileName.data(), qsizetype(fileName.size())));
    // A missing file and an empty one both throw, so a returned span always has at least one byte.
    if (!resource.isValid() || resource.size() <= 0) {
        throw std::runtime_error("embedded asset \"" + std::string(fileName) +
                                 "\" is missing from the program");
    }
    // The files are stored uncompressed, so data() points at the bytes
    // themselves inside the program image.
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        throw std::runtime_error("embedded asset \"" + std::string(fileName) +
                                 "\" is stored compressed");
    }
    // This span is only valid because of the compression check above; for a compressed file,
    // data() would hold the packed bytes.
    return {resource.data(), static_cast<std::size_t>(resource.size())};
}
