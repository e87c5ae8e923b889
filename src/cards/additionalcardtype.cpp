/*
 * Turns card designs into JSON and back, and packs confetti colours into one comma-joined text.
 * Reading goes through a PayloadReader: small helpers fetch values by key, and a last check turns
 * a fault it has noted into a json::type_error. Fields are filled in place before that check, so
 * an object whose read threw may be half filled and must be dropped. Writing leaves out absent
 * fields, which then read back as absent.
 */
#include "cards/additionalcardtype.h"

#include "backend/payloadreader.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace zorv::cards {

using nlohmann::json;

QString AdditionalCardType::konfettiColorsString() const {
    // A missing list and an empty one both end as empty text, and parsing that text gives an empty
    // list, so a caller who needs the difference must keep the absence itself.
    if (!konfettiColors) return QString();
    return konfettiColors->join(u',');
}

std::optional<QStringList> AdditionalCardType::parseKonfettiColors(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // Splitting an empty text would give one empty piece, so an empty list would come back with
    // one blank colour. Blanks inside a text are kept: "a,,b" gives three pieces.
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

std::optional<QString> getText(backend::PayloadReader& in, const char* key) {
    const auto text = in.maybeText(key);
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
}

std::optional<QByteArray> getBytes(backend::PayloadReader& in, const char* key, const json& j) {
    const auto text = in.maybeText(key);
    if (!text) return std::nullopt;
    // Without the abort option Qt skips illegal characters, and a damaged image would decode to
    // wrong bytes instead of failing.
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(*text),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw json::type_error::create(302, std::string("invalid base64 in ") + key, &j);
    return *decoded;
}

// A value of the wrong type throws, naming its key: the record is not built.
void refuseUnread(const backend::PayloadReader& in, const json& j) {
    if (!in.ok()) throw json::type_error::create(302, "a card look: " + in.fault(), &j);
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
    // Tests presence, not the flag: a stored false is written and reads back as false, not as
    // absent.
    if (d.dynamic) j["dynamic"] = *d.dynamic;
    if (d.konfettiColors) {
        json list = json::array();
        for (const QString& c : *d.konfettiColors)
            list.push_back(c.toStdString());
        j["konfettiColors"] = list;
    }
}

void from_json(const json& j, AdditionalCardType& d) {
    // konfettiColors is assigned below only when a list is present, so without this reset a reused
    // object would keep its old colours.
    d = AdditionalCardType{};
    backend::PayloadReader in(j);
    d.code = getText(in, "code");
    d.name = getText(in, "name");
    d.nameColor = getText(in, "nameColor");
    d.overallAndPositionColor = getText(in, "overallAndPositionColor");
    d.propertiesColor = getText(in, "propertiesColor");
    d.sbPositionColor = getText(in, "sbPositionColor");
    d.bigCard = getBytes(in, "bigCard", j);
    d.miniCard = getBytes(in, "miniCard", j);
    d.bannerColor = getText(in, "bannerColor");
    d.textColorBanner = getText(in, "textColorBanner");
    d.dynamic = in.maybeFlag("dynamic");
    if (in.maybeList("konfettiColors")) {
        QStringList list;
        for (const auto& c : in.textsOr("konfettiColors", std::numeric_limits<std::size_t>::max()))
            list.append(QString::fromStdString(c));
        d.konfettiColors = list;
    }
    refuseUnread(in, j);
}

void from_json(const json& j, UpgradeRequestCardType& o) {
    backend::PayloadReader in(j);
    o.code = getText(in, "code");
    o.name = getText(in, "name");
    o.nameColor = getText(in, "nameColor");
    o.overallAndPositionColor = getText(in, "overallAndPositionColor");
    o.propertiesColor = getText(in, "propertiesColor");
    o.sbPositionColor = getText(in, "sbPositionColor");
    // Images are named by file here, not carried as base64, so they are read as plain text.
    o.bigCardFileName = getText(in, "bigCardFileName");
    o.miniCardFileName = getText(in, "miniCardFileName");
    o.bannerColor = getText(in, "bannerColor");
    o.stepColor = getText(in, "stepColor");
    o.textColorBanner = getText(in, "textColorBanner");
    o.bannerText = getText(in, "bannerText");
    o.spark = getText(in, "spark");
    o.grain = getText(in, "grain");
    o.glow = getText(in, "glow");
    refuseUnread(in, j);
}

} // namespace zorv::cards
