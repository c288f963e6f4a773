#include "buffer.h"

namespace {

// Grams of soda that raise 100 litres of water by one degree KH.
long double SodaPerDegree(SodaKind soda) {
    switch (soda) {
        case SodaKind::Bicarbonate:
            return 3;
        case SodaKind::Carbonate:
            return 1.8841L;
    }
    return 0;
}

}  // namespace

long double BufferDose(long double current, long double required, long double volume,
                       SodaKind soda) {
    const long double difference = required - current;
    long double hundreds = volume * difference;
    hundreds = hundreds / 100;
    return hundreds * SodaPerDegree(soda);
}
