/*
 * Turns a traced argument into text by switching on its kind and reading the member that kind's
 * constructor filled.
 */
#include "sdk/ORXNativeTraceArg.h"

#include <locale>
#include <sstream>

std::string ORXNativeTraceArg::ToText() const {
    std::ostringstream out;
    // Keeps the text independent of the global locale, which could otherwise write 5000 as
    // "5,000".
    out.imbue(std::locale::classic());
    switch (mKind) {
        case Kind::Text: out << mText; break;
        case Kind::Int: out << mInt; break;
        case Kind::Float: out << mFloat; break;
        case Kind::Bool: out << (mFlag ? "true" : "false"); break;
        case Kind::Proxy: out << (mFlag ? "proxy" : "null"); break;
        case Kind::Keys:
            // Reads through a pointer to the caller's vector, so that vector must still exist.
            for (size_t i = 0; i < mKeys->size(); ++i) out << (i ? "+" : "") << engine::EnumName((*mKeys)[i]);
            break;
        case Kind::Map: {
            out << "{";
            bool first = true;
            for (const auto& [k, v] : *mMap) {
                out << (first ? "" : ",") << k << "=" << v;
                first = false;
            }
            out << "}";
            break;
        }
    }
    return out.str();
}
