#include "render/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vun {

QString fromWindows1252(std::string_view bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toWindows1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace vun
