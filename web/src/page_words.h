#pragma once

#include "surface/translatable.h"

#include <array>
#include <string_view>

namespace stelovir::web {

// The page's own texts, which the window has no use for: each by the key the
// page's elements name it with (data-word), as written, translated in the
// context "page".
struct PageWord {
    std::string_view key;
    const char* text;
};

inline constexpr std::array page_words{
    PageWord{"sign", STELOVIR_TRANSLATABLE("page", "Сменить знак")},
    PageWord{"fullView", STELOVIR_TRANSLATABLE("page", "Во весь экран")},
    PageWord{"leaveFullView", STELOVIR_TRANSLATABLE("page", "Выйти из полноэкранного режима")},
    PageWord{"newVersion", STELOVIR_TRANSLATABLE("page", "Готова новая версия страницы.")},
    PageWord{"reload", STELOVIR_TRANSLATABLE("page", "Обновить")},
    PageWord{"dismiss", STELOVIR_TRANSLATABLE("page", "Закрыть")},
};

} // namespace stelovir::web
