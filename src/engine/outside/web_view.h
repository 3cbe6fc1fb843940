#pragma once

#include "base/singleton.h"
#include "engine/scene/scene_object.h"
#include "platform/console.h"

namespace pyrrin::engine {

/// An embedded page: what has been asked of it. Showing it is the WebViewService's job.
class WebView : public Component {
public:
    enum class Edge { None, Top, Left, Bottom, Right };

    struct Transition {
        bool fade;
        Edge edge;
        float duration;
        Action onComplete;
    };

    void Load(const std::string& url, bool skipEncoding);
    /// False when it cannot be shown.
    bool Show(const Transition& transition);

    bool backButtonEnabled = true;
    bool showSpinnerWhileLoading = false;
};

/// This base is the desktop's, which embeds no browser and says so. A real one is installed with Replace.
class WebViewService : public Singleton<WebViewService> {
public:
    virtual ~WebViewService() = default;

    virtual void Load(WebView& /*view*/, const std::string& /*url*/, bool /*skipEncoding*/) {}
    virtual bool Show(WebView& /*view*/, const WebView::Transition& /*transition*/) {
        Console::LogWarning("the web view is not available");
        return false;
    }
};

inline void WebView::Load(const std::string& url, bool skipEncoding) {
    WebViewService::I().Load(*this, url, skipEncoding);
}

inline bool WebView::Show(const Transition& transition) {
    return WebViewService::I().Show(*this, transition);
}

}  // namespace pyrrin::engine
