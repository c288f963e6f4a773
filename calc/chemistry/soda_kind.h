#pragma once

// The soda a keeper uses as buffer.
enum class SodaKind {
    Bicarbonate,  // baking soda, NaHCO3
    Carbonate,    // washing soda, Na2CO3
};
