/*
 * Builds a mock ad whose labels CreateInstance fills in and whose two buttons both end in Finish,
 * which reports the outcome and removes the view.
 */
#include "services/ads/adapters/EditorAdView.h"

#include "platform/Overlay.h"

namespace Talvek::SimpleAds::Adapters {

namespace {

void BuildEditorAdView(Engine::SceneObject& root) {
    using Platform::Overlay;
    auto& view = root.Add<EditorAdView>();
    Overlay::Cover(root, "EditorAdView", Overlay::AdOrder);
    auto& sheet = Overlay::Sheet(root, "Sheet");
    view.textFormat = Overlay::Title(sheet, {});
    view.textPlacement = Overlay::Body(sheet, {});
    Overlay::Button(sheet, "CloseAd", "Close", Overlay::Primary).OnClick.Connect(view, &EditorAdView::Close);
    view.cancelButton = Overlay::Button(sheet, "AbandonAd", "Cancel", Overlay::Quiet);
    view.cancelButton->OnClick.Connect(view, &EditorAdView::Cancel);
}

} // namespace

EditorAdView& EditorAdView::CreateInstance(const std::string& format, const std::string& placementName) {
    auto& view = Engine::Instantiate(BuildEditorAdView).Require<EditorAdView>();
    view.textFormat->SetText(format);
    view.textPlacement->SetText(placementName);
    // The button is built for every format and only switched off here, so "Interstitial" is left
    // with the Close button alone.
    view.cancelButton->Object().SetActive(format == "Rewarded");
    return view;
}

void EditorAdView::Finish(bool watched) {
    // Listeners must hear the result before Destroy, because OnDestroy clears OnClose.
    OnClose.Raise(watched);
    Object().Destroy();
}

} // namespace Talvek::SimpleAds::Adapters
