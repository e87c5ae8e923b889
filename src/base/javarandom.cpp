/*
 * Checks the bound before narrowing it to 32 bits, then draws through javaRandomNextInt, which
 * advances m_seed in place.
 */
#include "base/javarandom.h"

#include "base/fatal.h"

#include <limits>
#include <string>

namespace zorv::base {

qint64 JavaRandom::nextInt(qint64 bound) {
    if (bound < std::numeric_limits<std::int32_t>::min() ||
        bound > std::numeric_limits<std::int32_t>::max()) {
        fatalStop("JavaRandom.nextInt: bound outside 32 bits " + std::to_string(bound));
    }
    return javaRandomNextInt(m_seed, static_cast<std::int32_t>(bound));
}

} // namespace zorv::base
