#pragma once

#include "engine/outside/web_view.h"

namespace pyrrin {

/// The web view's operations as plain functions, with the game's defaults filled in.
struct WebViewExtension {
    static void Load2(engine::WebView& view, const std::string& url, bool skipEncoding) {
        view.Load(url, skipEncoding);
    }
    static void SetBackButtonEnabled2(engine::WebView& view, bool enabled) { view.backButtonEnabled = enabled; }
    static void SetShowSpinnerWhileLoading2(engine::WebView& view, bool show) { view.showSpinnerWhileLoading = show; }
    /// This edition shows no toolbar.
    static void SetShowToolbar2(engine::WebView&, bool /*show*/, bool /*animated*/, bool /*onTop*/,
                                bool /*adjustInset*/) {}
    static void Show2(engine::WebView& view) {
        view.Show({.fade = false, .edge = engine::WebView::Edge::None, .duration = 0.4f});
    }
};

}  // namespace pyrrin
