#include "cards/additionalcardtype.h"

#include <nlohmann/json.hpp>

namespace zorv::cards {

using nlohmann::json;

QString AdditionalCardType::konfettiColorsString() const {
    if (!konfettiColors) return QString();
    return konfettiColors->join(u',');
}

std::optional<QStringList> AdditionalCardType::parseKonfettiColors(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    if (text->isEmpty()) return QStringList();
    return text->split(u',');
}

namespace {

void putText(json& j, const char* key, const std::optional<QString>& value) {
    if (value) j[key] = value->toStdString();
}

void putBytes(json& j, const char* key, const std::optional<QByteArray>& value) {
    if (value) j[key] = value->toBase64().toStdString();
}

std::optional<QString> getText(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>()); // a non-text value throws: the record is not built
}

std::optional<QByteArray> getBytes(const json& j, const char* key) {
    const auto text = getText(j, key);
    if (!text) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw json::type_error::create(302, std::string("invalid base64 in ") + key, &j);
    return *decoded;
}

} // namespace

void to_json(json& j, const AdditionalCardType& d) {
    j = json::object();
    putText(j, "code", d.code);
    putText(j, "name", d.name);
    putText(j, "nameColor", d.nameColor);
    putText(j, "overallAndPositionColor", d.overallAndPositionColor);
    putText(j, "propertiesColor", d.propertiesColor);
    putText(j, "sbPositionColor", d.sbPositionColor);
    putBytes(j, "bigCard", d.bigCard);
    putBytes(j, "miniCard", d.miniCard);
    putText(j, "bannerColor", d.bannerColor);
    putText(j, "textColorBanner", d.textColorBanner);
    if (d.dynamic) j["dynamic"] = *d.dynamic;
    if (d.konfettiColors) {
        json list = json::array();
        for (const QString& c : *d.konfettiColors)
            list.push_back(c.toStdString());
        j["konfettiColors"] = list;
    }
}

void from_json(const json& j, AdditionalCardType& d) {
    d = AdditionalCardType{};
    d.code = getText(j, "code");
    d.name = getText(j, "name");
    d.nameColor = getText(j, "nameColor");
    d.overallAndPositionColor = getText(j, "overallAndPositionColor");
    d.propertiesColor = getText(j, "propertiesColor");
    d.sbPositionColor = getText(j, "sbPositionColor");
    d.bigCard = getBytes(j, "bigCard");
    d.miniCard = getBytes(j, "miniCard");
    d.bannerColor = getText(j, "bannerColor");
    d.textColorBanner = getText(j, "textColorBanner");
    if (const auto it = j.find("dynamic"); it != j.end() && !it->is_null()) d.dynamic = it->get<bool>();
    if (const auto it = j.find("konfettiColors"); it != j.end() && !it->is_null()) {
        QStringList list;
        for (const json& c : *it)
            list.append(QString::fromStdString(c.get<std::string>()));
        d.konfettiColors = list;
    }
}

void from_json(const json& j, UpgradeRequestCardType& o) {
    o.code = getText(j, "code");
    o.name = getText(j, "name");
    o.nameColor = getText(j, "nameColor");
    o.overallAndPositionColor = getText(j, "overallAndPositionColor");
    o.propertiesColor = getText(j, "propertiesColor");
    o.sbPositionColor = getText(j, "sbPositionColor");
    o.bigCardFileName = getText(j, "bigCardFileName");
    o.miniCardFileName = getText(j, "miniCardFileName");
    o.bannerColor = getText(j, "bannerColor");
    o.stepColor = getText(j, "stepColor");
    o.textColorBanner = getText(j, "textColorBanner");
    o.bannerText = getText(j, "bannerText");
    o.spark = getText(j, "spark");
    o.grain = getText(j, "grain");
    o.glow = getText(j, "glow");
}

} // namespace zorv::cards
