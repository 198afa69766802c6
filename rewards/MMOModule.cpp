/*
 * Runs the reward module's flows as chains of callbacks: a step shows a screen and leaves the next
 * step to that screen's callback, or goes straight on when there is nothing to show. The start of
 * a level runs from StartGame through CheckMovie and CheckGuide to RunStartOver, with the game's
 * callback waiting in mDelStartOver. The end of a level runs from EndGame through HandlePopBonus
 * to EndOver, with mDelEndOver waiting the same way. The login answer, the player's progress and
 * the remote settings live in shared managers that the steps query afresh. Init has to run before
 * both chains, because it hands over the agent whose level and user kind they read.
 */
#include "rewards/MMOModule.h"

#include "common/TextFormat.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMODataSyncManager.h"
#include "rewards/MMODevelopmentService.h"
#include "rewards/MMOEventValue.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOMovie.h"
#include "rewards/MMORequestDeleteUser.h"
#include "rewards/MMORequestInviteProgress.h"
#include "rewards/MMORequestLogin.h"
#include "rewards/MMORequestSetLevel.h"
#include "rewards/MMOResourceManager.h"
#include "rewards/MMORespondInviteProgress.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOTableLevelDiamond.h"
#include "rewards/MMOTableSkin.h"
#include "rewards/MMOUIBonusGeneral.h"
#include "rewards/MMOUIBubble.h"
#include "rewards/MMOUIDailyClaim.h"
#include "rewards/MMOUIFill.h"
#include "rewards/MMOUIFirstFill.h"
#include "rewards/MMOUIGuide.h"
#include "rewards/MMOUIInviteVerify.h"
#include "rewards/MMOUILoading.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUINames.h"
#include "rewards/MMOUISkinPiece.h"
#include "rewards/MMOUITip.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOModule) {}

using namespace MMOUINames;

namespace {
void Step(std::string_view what) { engine::Log::Info(std::string("MMOModule: ") + std::string(what)); }

// Whether the first fill or the guide is showing (an onboarding chain waits for it).
bool OnboardingOpen(MMOUIManager* manager) {
    // Without a manager no screen can be showing, so StartGame does not wait.
    if (!manager) return false;
    const MMOUIFirstFill* firstFill = manager->GetUI<MMOUIFirstFill>();
    const MMOUIGuide* guide = manager->GetUI<MMOUIGuide>();
    return (firstFill && firstFill->IsOpened()) || (guide && guide->IsOpened());
}
}  // namespace

MMOModule* MMOModule::Instance() {
    // An instance that is already being destroyed counts as absent, so a call during teardown
    // builds a new object instead of returning a dying one.
    if (sInstance && !sInstance->IsDestroying()) return sInstance.get();
    engine::GameObject* go = nullptr;
    if (const auto* tpl = engine::Resources::Load<engine::GameObject>(ModuleTemplatePath)) {
        go = engine::Instantiate(tpl);
    } else {
        engine::Log::Error(std::string(NoTemplateText) + std::string(ModuleTemplatePath));
        go = engine::GameObject::Create(std::string(FallbackObjectName));
    }
    // The reference is stored before SetActive, so code that runs on activation and calls
    // Instance() gets this component and does not build a second module.
    sInstance = go->AddComponent<MMOModule>();
    go->SetActive(true);
    engine::DontDestroyOnLoad(go);
    return sInstance.get();
}

MMOConstConfig* MMOModule::Config() {
    MMOConstConfig* config = MMOConstConfig::Instance();
    // The address is written again on each call while the development option is on. IsEnabled and
    // KeepLoading also come through here, so any switch check refreshes it.
    if (config && MMODevelopmentService::IsEnabled()) config->ServerUrl = MMODevelopmentService::ServerUrl();
    return config;
}

bool MMOModule::IsEnabled() {
    const MMOConstConfig* config = Config();
    return config && config->IsEnabled;
}

bool MMOModule::KeepLoading() {
    const MMOConstConfig* config = Config();
    return config && config->KeepLoading;
}

void MMOModule::EnableMMO(bool pEnable, bool pKeepLoading) {
    MMOConstConfig* config = Config();
    if (!config) {
        engine::Log::Error(NoConfigText);
        return;
    }
    // The development option keeps the module on whatever the start-up asks.
    if (MMODevelopmentService::IsEnabled()) pEnable = true;
    config->IsEnabled = pEnable;
    config->KeepLoading = pEnable || pKeepLoading;
}

bool MMOModule::IsAccessible() {
    // Without a login answer (none yet, or the login failed) the module stays out of the way.
    return IsEnabled() && MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>() &&
           (MMOAgentManager::Instance()->IsMMOUser() || MMOUserData::Instance()->HasBeenInvited());
}

MMOUIManager* MMOModule::UIMgr() {
    // A failed search is not remembered: while mUIMgr is empty, each call searches again. Callers
    // therefore test the result for null every time.
    if (!mUIMgr && gameObject()) mUIMgr = gameObject()->GetComponentInChildren<MMOUIManager>(true);
    return mUIMgr.get();
}

void MMOModule::SetIsOn(bool pIsOn) {
    // The flag changes before the event is raised, so a listener that reads IsOn() sees the new
    // state. The events are raised on every call, even when the state stays the same: first fill
    // followed by guide raises OnEnter twice, so listeners must cope with repeats.
    mIsOn = pIsOn;
    if (pIsOn)
        OnEnter.Invoke();
    else
        OnExit.Invoke();
}

// ---- Start-up ----

void MMOModule::Init(IMMOAgent* pAgent, std::function<void()> pDelInitOver) {
    // The agent comes first because later steps, such as InitMMOUI and CheckGuide, ask
    // MMOAgentManager for the level and the user kind.
    MMOAgentManager::Instance()->Init(pAgent);
    MMOUIManager* manager = UIMgr();
    MMOUILoading* loading = manager ? manager->GetUI<MMOUILoading>() : nullptr;
    if (!IsEnabled()) {
        if (KeepLoading()) {
            if (loading) {
                // The callback is in place before the screen starts filling.
                loading->DelInitOver = std::move(pDelInitOver);
                manager->OpenUI<MMOUILoading>();
                // This return is needed: the callback has been moved into the loading screen,
                // which now decides when the start-up goes on.
                return;
            }
            engine::Log::Error(NoLoadingText);
        }
        // Reached with both switches off, or with keep-loading on but no loading screen. Either
        // way the game must not be left waiting.
        if (pDelInitOver) pDelInitOver();
        return;
    }
    Step("module on: checking tasks, logging in");
    MMOUserData::Instance()->CheckTask();
    // Registering, first or through the profile editor, brings up the HUD pieces.
    auto registered = engine::BindAlive(this, &MMOModule::InitMMOUI);
    if (MMOUIFirstFill* firstFill = manager ? manager->GetUI<MMOUIFirstFill>() : nullptr)
        firstFill->DelRegistered = registered;
    if (MMOUIFill* fill = manager ? manager->GetUI<MMOUIFill>() : nullptr) fill->DelRegistered = registered;
    if (loading) {
        loading->DelInitOver = std::move(pDelInitOver);
        // The end of loading leads through OnLoadOver into CheckMovie. Both callbacks are set
        // before the screen opens, so it cannot finish without them.
        loading->DelLoadOver = engine::BindAlive(this, &MMOModule::OnLoadOver);
        manager->OpenUI<MMOUILoading>();
    } else {
        engine::Log::Error(NoLoadingText);
        // With no loading screen OnLoadOver is never hooked up. The start-of-level chain then
        // begins in StartGame, which calls CheckMovie directly when no loading screen is open.
        if (pDelInitOver) pDelInitOver();
    }
    // The login runs alongside the loading screen. No callback is passed, so nothing here waits
    // for the answer.
    RequestInitData({});
}

void MMOModule::RequestInitData(std::function<void()> pDelSyncDone) {
    // Returns without running pDelSyncDone, so a caller that depends on the callback has to check
    // IsEnabled first, as Init and OnApplicationFocus do.
    if (!IsEnabled()) return;
    // The answer can arrive after the module is gone. The Ref then tests false and only the HUD
    // step is left out; storing the answer and running the callback do not need the module.
    engine::Ref<MMOModule> self(this);
    MMOAPIRequestManager::Instance()->SendRequest<MMORequestLogin, MMORespondLogin>(
        MMORequestLogin(),
        [self, pDelSyncDone](MMORespondLogin answer) {
            Step("logged in");
            auto* client = MMOAPIRequestManager::Instance();
            // Read before the answer is moved into the store on the next line; the invitation
            // request below still needs the code.
            const std::string code = answer.MyInviteCode();
            // Stored before the steps that follow, because IsAccessible and DeleteAccount look the
            // login answer up in the request manager.
            client->SetData(std::move(answer));
            MMODataSyncManager::Instance()->SyncUserData();
            if (self) self->InitMMOUI();
            // Runs before the invitation progress is requested, so whoever waits for the login is
            // not held up by that second round trip.
            if (pDelSyncDone) pDelSyncDone();
            client->SendRequest<MMORequestInviteProgress, MMORespondInviteProgress>(
                MMORequestInviteProgress(code), [](MMORespondInviteProgress progress) {
                    MMOAPIRequestManager::Instance()->SetData(std::move(progress));
                });
        },
        [pDelSyncDone](int code) {
            // The game goes on without the module; the next focus gain logs in again.
            engine::Log::Error(std::string(LoginFailedText) + std::to_string(code));
            // A failed login also completes the wait; otherwise a loading screen waiting on a
            // focus gain would not hear back.
            if (pDelSyncDone) pDelSyncDone();
        });
}

void MMOModule::Update() { MMODevelopmentService::PaceFrame(); }

void MMOModule::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    MMOUIManager* manager = UIMgr();
    MMOUILoading* loading = manager ? manager->GetUI<MMOUILoading>() : nullptr;
    if (IsEnabled()) {
        // Offline, the no-connection screen goes up and no login is sent. The next focus gain
        // tests the network again and either keeps the screen or closes it and logs in.
        if (engine::Platform::Get().Reachability() == engine::NetworkReachability::NotReachable) {
            if (manager) manager->OpenUIByName(UINoConnection);
            return;
        }
        if (manager) manager->CloseUIByName(UINoConnection);
        // The screen may be destroyed before the answer comes, so the callback holds a Ref and
        // tests it instead of keeping the raw pointer.
        engine::Ref<MMOUILoading> loadingRef(loading);
        RequestInitData([loadingRef] {
            if (loadingRef) loadingRef->NotifyInitOver();
        });
        return;
    }
    // With the module off there is no login to wait for, so the screen is told at once. With both
    // switches off a focus gain does nothing.
    if (KeepLoading() && loading) loading->NotifyInitOver();
}

void MMOModule::StartGame(std::function<void()> pDelStartOver) {
    MMOUIManager* manager = UIMgr();
    MMOUILoading* loading = manager ? manager->GetUI<MMOUILoading>() : nullptr;
    if (IsEnabled()) {
        // Brings the HUD buttons and the level bar up to the agent's current level, whichever way
        // the start continues below.
        InitMMOUI();
        if (mMovie || OnboardingOpen(manager)) {
            // A start while the intro movie, the first fill or the guide shows joins the chain that
            // screen goes on with; the screen is not opened a second time.
            if (pDelStartOver)
                mDelStartOver = [first = std::move(mDelStartOver), then = std::move(pDelStartOver)] {
                    // The earlier callback goes first. If A is waiting and a second start brings
                    // B, the end of the chain runs A and then B. The earlier one can be empty,
                    // when that start passed no callback, so it is tested; the new one was tested
                    // before it was captured.
                    if (first) first();
                    then();
                };
            return;
        }
        // With no screen to wait for, the new callback replaces the stored one instead of joining
        // it.
        mDelStartOver = std::move(pDelStartOver);
        // An open loading screen first fills up and then reaches CheckMovie through OnLoadOver.
        // Calling CheckMovie here as well would start the chain under the loading screen.
        if (loading && loading->IsOpened())
            loading->FinishRest();
        else
            CheckMovie();
        return;
    }
    if (!KeepLoading()) {
        if (pDelStartOver) pDelStartOver();
        return;
    }
    if (loading && loading->IsOpened()) {
        // With the module off, the game's own callback takes the place of OnLoadOver, so the end
        // of loading leads to the game and not to the movie or guide. It is set before FinishRest,
        // which may bring that end about.
        loading->DelLoadOver = std::move(pDelStartOver);
        loading->FinishRest();
    } else if (pDelStartOver) {
        pDelStartOver();
    }
    // OnLoadOver records this when the module is on; this path bypasses OnLoadOver, so it is
    // recorded here.
    MMOUserData::Instance()->FinishLoading();
}

void MMOModule::OnLoadOver() {
    MMOUserData::Instance()->FinishLoading();
    CheckMovie();
}

void MMOModule::CheckMovie() {
    if (mMovie) return;  // the playing movie goes on with the chain when it is over
    const MMOConstConfig* config = Config();
    auto* agent = MMOAgentManager::Instance();
    // The movie needs a module user, the remote switch, and no record of having been played to its
    // end. If any of these fails, the chain falls through to CheckGuide.
    if (IsEnabled() && config && agent->IsMMOUser() &&
        MMOInnerSDKManager::Instance()->GetConfigBool(config->MMOMovieSwitchParam) &&
        !MMOUserData::Instance()->IsMovieFinished()) {
        const auto* tpl =
            MMOResourceManager::Instance()->LoadRes<engine::GameObject>(std::string(MovieTemplatePath));
        engine::GameObject* go = tpl ? engine::Instantiate(tpl) : nullptr;
        MMOMovie* movie = go ? go->GetComponentInChildren<MMOMovie>(true) : nullptr;
        if (movie) {
            // The movie outlives the scene change that the start-up makes while it plays.
            engine::DontDestroyOnLoad(go);
            // Set before Init starts the movie, so a StartGame during playback finds mMovie and
            // queues its callback.
            mMovie = engine::Ref<engine::GameObject>(go);
            Step("intro movie");
            // Paired with MovieShow(false) in OnMovieOver; a new way out of the movie must keep
            // the pair.
            agent->MovieShow(true);
            movie->mDelOver = engine::BindAlive(this, &MMOModule::OnMovieOver);
            movie->Init();
            return;
        }
        engine::Log::Error("MMOModule: intro movie template missing: " + std::string(MovieTemplatePath));
        // An instance without a movie component would otherwise stay in the scene. FinishMovie is
        // not called on this path, so the movie is tried again at a later start.
        if (go) engine::Object::Destroy(go);
    }
    CheckGuide();
}

void MMOModule::OnMovieOver() {
    // Cleared first, because CheckGuide below may run the game's callback; a StartGame made from
    // there must not wait for a movie that has ended.
    mMovie = {};
    Step("intro movie over");
    MMOUserData::Instance()->FinishMovie();
    MMOAgentManager::Instance()->MovieShow(false);
    CheckGuide();
}

void MMOModule::CheckGuide() {
    auto data = MMOUserData::Instance();
    auto* agent = MMOAgentManager::Instance();
    // Onboarding depends on the user kind and the unfinished guide, not on IsAccessible, so it
    // does not wait for a login answer.
    if (IsEnabled() && agent->IsMMOUser() && !data->IsGuideFinished()) {
        // A player who submitted the first fill but did not finish the guide resumes at the guide.
        if (data->HasFirstSubmitted())
            ShowGuide();
        else
            ShowFirstFill();
        // mDelStartOver stays stored here; the close callbacks of the onboarding screens run it.
        return;
    }
    const MMOConstConfig* config = Config();
    const int level = agent->Level();
    // A remote interval of 0 or one that is not a number means no bubble.
    const int interval = config ? MMOInnerSDKManager::Instance()->GetConfigInt(config->BubbleDeltaParam) : 0;
    // The interval test comes first because the modulo would divide by zero. With interval 5 and a
    // last bubble at level 5, level 10 shows one, a repeated start at level 10 does not since 10 <
    // 10 is false, and level 12 does not since 12 % 5 is 2.
    if (interval > 0 && IsAccessible() && data->HasRegistered() && level % interval == 0 &&
        data->LastBubbleLevel() < level) {
        data->SetLastBubbleLevel(level);
        if (MMOUIManager* manager = UIMgr()) {
            if (auto* bubble = dynamic_cast<MMOUIBubble*>(manager->GetUIByName(UIBubble))) {
                bubble->DelClickBubble = engine::BindAlive(this, &MMOModule::OnClickBubble);
            }
            if (manager->OpenUIByName(UIBubble)) Step("bonus bubble");
        }
    }
    MMOInnerSDKManager::Instance()->LogUserType(std::string(PlainEntryValue));
    // The bubble does not hold up the level: the game's callback runs right away, whether or not
    // it was opened.
    RunStartOver();
}

void MMOModule::RunStartOver() {
    if (mDelStartOver) mDelStartOver();
}

// The bubble is outside both chains, so there is no next step and the callback is empty.
void MMOModule::OnClickBubble() { PopBonusGeneral(MMOBonusType::Bubble, {}); }

void MMOModule::ShowFirstFill() {
    MMOUIManager* manager = UIMgr();
    MMOUIFirstFill* form = manager ? manager->GetUI<MMOUIFirstFill>() : nullptr;
    if (!form) {
        engine::Log::Error("MMOModule: no first-fill screen; onboarding skipped this time");
        RunStartOver();
        return;
    }
    Step("first fill");
    SetIsOn(true);
    engine::Ref<MMOModule> self(this);
    // Submitting leads on to the guide, whereas DelClose below ends onboarding for this start and
    // lets the level begin.
    form->DelSubmit = engine::BindAlive(this, &MMOModule::ShowGuide);
    form->DelClose = [self] {
        if (!self) return;
        self->RunStartOver();
        self->Exit();
    };
    manager->OpenUI<MMOUIFirstFill>();
}

void MMOModule::ShowGuide() {
    MMOUIManager* manager = UIMgr();
    MMOUIGuide* form = manager ? manager->GetUI<MMOUIGuide>() : nullptr;
    if (!form) {
        engine::Log::Error("MMOModule: no guide screen; onboarding skipped this time");
        // Goes through OnGuideOver instead of RunStartOver alone: after a first-fill submit the
        // module is already switched on, and Exit has to switch it off again.
        OnGuideOver();
        return;
    }
    Step("guide");
    SetIsOn(true);
    form->DelClose = engine::BindAlive(this, &MMOModule::OnGuideOver);
    manager->OpenUI<MMOUIGuide>();
}

void MMOModule::OnGuideOver() {
    // The level's callback runs before Exit, so OnExit listeners are told after the game has gone
    // on.
    RunStartOver();
    Exit();
}

// Runs after a login, a registration, an accepted invitation, each start with the module on and
// each SetMMOUI, so it must stay repeatable. The click callbacks are assigned, not added, and a
// repeat does not make one click act twice.
void MMOModule::InitMMOUI() {
    auto* agent = MMOAgentManager::Instance();
    if (mBtns) {
        mBtns->Init();
        mBtns->DelClickMMO = engine::BindAlive(this, [](MMOModule& m) { m.Enter(0); });
        mBtns->DelClickSkin = engine::BindAlive(this, [](MMOModule& m) { m.Enter(1); });
        mBtns->DelClickInvitation = engine::BindAlive(this, &MMOModule::PopVerifyInvitation);
        MMOUserData::Instance()->RefreshTask();
    }
    if (mLevelBar) mLevelBar->InitBar(agent->Level(), 20, 5);
}

void MMOModule::SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar) {
    // A new HUD replaces the old references. A null pointer clears its slot, and InitMMOUI and
    // EndGame then pass over that piece.
    mBtns = engine::Ref<MMOBtns>(pBtns);
    mLevelBar = engine::Ref<MMOLevelBar>(pLevelBar);
    InitMMOUI();
}

void MMOModule::Enter(int pPartIndex) {
    // Task values are refreshed before the hub opens, so its parts start from current numbers.
    MMOUserData::Instance()->RefreshTask();
    if (MMOUIManager* manager = UIMgr()) {
        manager->OpenUIByName(UITop);
        if (auto* hub = dynamic_cast<MMOUIMain*>(manager->OpenUIByName(UIMain))) {
            hub->ShowPart(pPartIndex);
            hub->DelExit = engine::BindAlive(this, &MMOModule::Exit);
        }
    }
    // Only parts 0 and 1 send a report; any other index opens the hub silently.
    if (pPartIndex == 1)
        MMOInnerSDKManager::Instance()->LogOutcoinAction(std::string(SkinsEntryValue));
    else if (pPartIndex == 0)
        MMOInnerSDKManager::Instance()->LogOutcoinAction(std::string(TasksEntryValue));
    SetIsOn(true);
}

void MMOModule::Exit() {
    // Closes the top bar only. The hub and the pop-ups call Exit from their own callbacks, so
    // closing them here is not its job.
    if (MMOUIManager* manager = UIMgr()) manager->CloseUIByName(UITop);
    SetIsOn(false);
}

void MMOModule::CloseHub() {
    if (MMOUIManager* manager = UIMgr()) {
        // Unlike Exit, this does not call SetIsOn itself: mIsOn is left alone and no OnExit is
        // raised from here.
        manager->CloseUIByName(UIMain);
        manager->CloseUIByName(UITop);
    }
}

void MMOModule::OpenGuideDaily() {
    MMOUIManager* manager = UIMgr();
    if (!manager) return;
    // Through the hub's daily widget, so the widget learns of the claim; the pop-up alone otherwise.
    if (auto* hub = dynamic_cast<MMOUIMain*>(manager->GetUIByName(UIMain)); hub && hub->IsOpened())
        hub->OpenDaily();
    else
        manager->OpenUIByName(UIDaily);
}

void MMOModule::ClaimGuideDaily() {
    // The claim goes through the pop-up and only while it is open; otherwise the guide's step has
    // no effect.
    if (MMOUIManager* manager = UIMgr())
        if (auto* daily = dynamic_cast<MMOUIDailyClaim*>(manager->GetUIByName(UIDaily));
            daily && daily->IsOpened())
            daily->Claim();
}

void MMOModule::PopVerifyInvitation() {
    MMOUIManager* manager = UIMgr();
    MMOUIBase* form = manager ? manager->OpenUIByName(UIInviteVerify) : nullptr;
    // Leaves before SetIsOn(true), so OnEnter is not raised for a screen that could never hand
    // control back through its close callback.
    if (!form) return;
    engine::Ref<MMOModule> self(this);
    form->DelClose = engine::BindAlive(this, &MMOModule::Exit);
    // An accepted code makes the player a module player: the HUD pieces follow at once.
    if (auto* verify = dynamic_cast<MMOUIInviteVerify*>(form))
        verify->DelInvited = [self] {
            if (!self) return;
            self->InitMMOUI();
            self->OnInvited.Invoke();
        };
    SetIsOn(true);
}

void MMOModule::ShowTip(const std::string& pTipString) {
    if (!mIsOn) return;
    engine::Log::Info("MMOModule: tip: " + pTipString);
    if (MMOUIManager* manager = UIMgr())
        if (auto* tip = dynamic_cast<MMOUITip*>(manager->OpenUIByName(UITip))) tip->SetTip(pTipString);
}

void MMOModule::LogMMOUser(bool pIsMMO) {
    std::string event(MMOInnerSDKManager::ModulePrefixText);
    event += pIsMMO ? TrueText : FalseText;
    MMOInnerSDKManager::Instance()->LogEvent(event);
}

void MMOModule::DeleteAccount(std::function<void(bool)> pDelResult) {
    auto login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
    if (!login) {
        engine::Log::Error("MMOModule: no login answer; the account cannot be deleted");
        if (pDelResult) pDelResult(false);
        return;
    }
    // Both handlers carry their own copy of pDelResult and touch no member, so they work even if
    // the module is destroyed before the answer.
    MMOAPIRequestManager::Instance()->SendRequest(
        MMORequestDeleteUser(login->PlayerID()),
        [pDelResult](std::string) {
            // No uploads again in this run.
            MMODataSyncManager::Instance()->gameObject()->SetActive(false);
            if (pDelResult) pDelResult(true);
        },
        [pDelResult](int code) {
            engine::Log::Error("MMOModule: account deletion failed with code " + std::to_string(code));
            if (pDelResult) pDelResult(false);
        });
}

// ---- End of level and rewards ----

std::vector<int> MMOModule::BonusLevels() {
    std::vector<int> out;
    const MMOConstConfig* config = Config();
    // An empty list means that no level counts as a bonus level, so the callers need no separate
    // error case.
    if (!config) return out;
    const std::string list = MMOInnerSDKManager::Instance()->GetConfigString(config->BonusLevelParam);
    // Pieces that do not parse are dropped without stopping the rest: "5,x,12" gives 5 and 12.
    // Order and duplicates are kept, which does not matter to callers that only search the list.
    for (const std::string& piece : text::Split(list))
        if (const std::optional<int> value = text::ParseInt(piece)) out.push_back(*value);
    return out;
}

void MMOModule::EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    if (!IsAccessible()) {
        if (pDelEndOver) pDelEndOver(true);
        return;
    }
    // Kept in a member because the chain passes through several pop-ups before EndOver runs it.
    mDelEndOver = std::move(pDelEndOver);
    // Without a level bar there is no progress to reward, and the perfect-pass bonus is skipped
    // too; the chain starts at HandlePopBonus.
    if (!mLevelBar) {
        HandlePopBonus();
        return;
    }
    engine::Ref<MMOModule> self(this);
    // The bar's result picks one bonus: reaching a mark pops the level-progress bonus, and only
    // otherwise is the perfect pass considered. Both branches end in HandlePopBonus, which must
    // run once per finished level because it counts the level and reports it.
    mLevelBar->PassLevel(MMOAgentManager::Instance()->Level(), [self, pIsPerfect](bool reached) {
        if (!self) return;
        if (reached) {
            self->PopBonusGeneral(MMOBonusType::LevelProgress, [self] {
                if (self) self->HandlePopBonus();
            });
        } else {
            self->HandlePerfect(pIsPerfect);
        }
    });
}

void MMOModule::HandlePerfect(bool pIsPerfect) {
    if (!pIsPerfect) {
        HandlePopBonus();
        return;
    }
    // PopBonusGeneral runs this callback even when it shows nothing, so the chain cannot stop
    // here.
    PopBonusGeneral(MMOBonusType::PerfectPass, engine::BindAlive(this, &MMOModule::HandlePopBonus));
}

void MMOModule::EndOver() {
    if (mDelEndOver) mDelEndOver(true);
}

void MMOModule::HandlePopBonus() {
    auto data = MMOUserData::Instance();
    // The daily task is counted only until it is finished for today; later levels on the same day
    // add nothing.
    if (!data->HasFinishedTaskOfTypeToday(MMOTaskType::DailyLevel))
        data->AddValueOfType(MMOTaskType::DailyLevel, 1);
    const int level = MMOAgentManager::Instance()->Level();
    MMOAPIRequestManager::Instance()->SendRequest(MMORequestSetLevel(level));
    const std::vector<int> bonus = BonusLevels();
    // Adapts EndOver to the pop-ups' signature. The bool is dropped because EndOver passes true
    // itself.
    auto over = engine::BindAlive(this, [](MMOModule& m, bool) { m.EndOver(); });
    // A bonus level wins over a skin piece. Otherwise pieces come every 3rd level up to 30, every
    // 5th from 31 to 60 and every 10th from 61 on: 27, 35 and 70 give one, 33 and 65 do not.
    if (std::find(bonus.begin(), bonus.end(), level) != bonus.end()) {
        PopBonusInstall(over);
    } else if ((level <= 30 && level % 3 == 0) || (level >= 31 && level <= 60 && level % 5 == 0) ||
               (level >= 61 && level % 10 == 0)) {
        PopSkinPiece(over);
    } else {
        EndOver();
    }
}

bool MMOModule::OpenPop(std::string_view pName, std::function<void()> pDelOver) {
    MMOUIManager* manager = UIMgr();
    // Looked up without opening, so that DelClose is in place before the screen shows.
    MMOUIBase* form = manager ? manager->GetUIByName(pName) : nullptr;
    if (!form) {
        engine::Log::Error("MMOModule: no pop-up " + std::string(pName) + "; skipped");
        // On false pDelOver has not been run and will not be; the caller has to run it itself, or
        // its chain stops.
        return false;
    }
    engine::Ref<MMOModule> self(this);
    form->DelClose = [self, pDelOver] {
        // The callback does not depend on the module, so it runs even when the module is gone;
        // only Exit needs the Ref.
        if (pDelOver) pDelOver();
        if (self) self->Exit();
    };
    SetIsOn(true);
    manager->OpenUIByName(pName);
    return true;
}

void MMOModule::PopBonusGeneral(MMOBonusType pType, std::function<void()> pDelOver) {
    auto* agent = MMOAgentManager::Instance();
    // Each early way out of this method runs pDelOver, which lets callers chain on it without
    // knowing whether a pop-up appeared.
    if (!IsAccessible() || !MMOUserData::Instance()->HasRegistered()) {
        if (pDelOver) pDelOver();
        return;
    }
    const std::vector<int> bonus = BonusLevels();
    // On a bonus level the perfect-pass pop-up gives way, because HandlePopBonus pops the install
    // bonus there next.
    if (pType == MMOBonusType::PerfectPass &&
        std::find(bonus.begin(), bonus.end(), agent->Level()) != bonus.end()) {
        if (pDelOver) pDelOver();
        return;
    }
    // Set before OpenPop, so a screen that reads PendingBonusType() while opening gets this kind
    // and not the previous one.
    mPendingBonusType = pType;
    if (!OpenPop(UIBonusGeneral, pDelOver)) {
        if (pDelOver) pDelOver();
        return;
    }
    // UIMgr() cannot be null here: OpenPop returned true, which needs a manager holding this
    // screen.
    if (auto* form = dynamic_cast<MMOUIBonusGeneral*>(UIMgr()->GetUIByName(UIBonusGeneral)))
        form->SetType(pType);
}

void MMOModule::PopBonusInstall(std::function<void(bool)> pDelOver) {
    if (!IsAccessible() || !MMOUserData::Instance()->HasRegistered()) {
        if (pDelOver) pDelOver(true);
        return;
    }
    // If the screen opens, its close runs the callback later; if OpenPop returns false, the second
    // half of the condition runs it now. It must not run on both paths.
    if (!OpenPop(UIBonusInstall,
                 [pDelOver] {
                     if (pDelOver) pDelOver(true);
                 }) &&
        pDelOver)
        pDelOver(true);
}

void MMOModule::PopSkinPiece(std::function<void(bool)> pDelOver) {
    auto data = MMOUserData::Instance();
    const MMOTableSkin* table = MMOTableSkin::Instance();
    if (!IsAccessible() || !data->HasRegistered() || !table || table->Count() == 0) {
        if (pDelOver) pDelOver(true);
        return;
    }
    std::vector<std::pair<int, float>> candidates;
    for (int i = table->Count() - 1; i >= 0; --i) {
        const MMODataSkin& row = (*table)[i];
        // Skins that already have all their pieces stay out of the draw, so a pick always adds to
        // an unfinished skin. Ratio is the weight of each remaining one.
        if (data->GetSkinPieceCount(row.SkinID) < row.MaxCount)
            candidates.emplace_back(row.SkinID, row.Ratio);
    }
    const MMODataSkin* row = candidates.empty() ? nullptr : table->GetData(MMOUtils::RandomPick(candidates));
    if (!row) {
        // No skin left to collect, or a draw on no weight (all weights 0): no pop-up.
        if (pDelOver) pDelOver(true);
        return;
    }
    // Progress slows once ReduceCount is reached. With a ReduceCount of 40, a count of 38 gets 10
    // and becomes 48, and the next draw of that skin adds only 2.
    const int added = data->GetSkinPieceCount(row->SkinID) < row->ReduceCount ? 10 : 2;
    // The pieces are credited before the pop-up opens, so the player keeps them even if the screen
    // is missing.
    data->AddSkinPieceCount(row->SkinID, added);
    mPendingSkinID = row->SkinID;
    mPendingSkinPieces = added;
    // A copy, so what ConfigSkin receives does not depend on the table row after the pop-up's
    // opening code has run.
    const MMODataSkin shown = *row;
    if (!OpenPop(UISkinPiece, [pDelOver] {
            if (pDelOver) pDelOver(true);
        })) {
        if (pDelOver) pDelOver(true);
        return;
    }
    if (auto* form = dynamic_cast<MMOUISkinPiece*>(UIMgr()->GetUIByName(UISkinPiece)))
        form->ConfigSkin(shown, added);
}

int MMOModule::GetRewardDiamondOfLevel(int pDiamond, int pLevel) {
    int target = 0;
    bool found = false;
    // The loop does not stop at the first match: with several unfinished diamond tasks, the last
    // one in the list sets the target.
    for (const MMOTaskRecord& record : MMOUserData::Instance()->TaskRecordList()) {
        if (record.TaskType == MMOTaskType::GetDiamond && !MMOUserData::Instance()->IsTaskFinished(record)) {
            target = record.TargetNum;
            found = true;
        }
    }
    if (!found || target == 0) return 1000;
    const MMOTableLevelDiamond* table = MMOTableLevelDiamond::Instance();
    const MMODataLevelDiamond* row = table ? table->GetData(pLevel) : nullptr;
    // A level without a table row counts as 1 diamond. The 64-bit values keep the sums below from
    // overflowing an int.
    const int64_t b = row ? row->Diamond : 1;
    const int64_t m = pLevel <= 3 ? b : 3 * b;
    const int64_t d = pDiamond;
    const int64_t t = target;
    // Far from the target the table amount is paid in full. With a target of 1000, level 5 and 50
    // diamonds in the table, m is 150: holding 600 gives 750 < 800, so the offer is 50. The lower
    // bound of 1 covers a table value of 0.
    if (d + m < t - 200) return static_cast<int>(std::max<int64_t>(b, 1));
    // Closer in, the offer is a third of what is left up to 200 below the target, but at least 10.
    // In the same example, holding 700 offers 100 / 3 = 33, and holding 790 offers 10 instead of
    // 3.
    if (d < t - 200) return static_cast<int>(std::max<int64_t>((t - 200 - d) / 3, 10));
    // The last 200 are paid in fixed steps: holding 850 offers 10, 920 offers 3, and 950 or more
    // offers 1. The tests rely on this order, since each assumes the ones above it failed.
    if (d < t - 100) return 10;
    if (d < t - 50) return 3;
    return 1;
}

void MMOModule::RewardGet(bool pIsMore) {
    MMOUserData::Instance()->RefreshTask();
    MMOInnerSDKManager::Instance()->LogResultPage(
        std::string(pIsMore ? MMOEventValue::Get_More : MMOEventValue::Normal_Get));
}

void MMOModule::WatchRVSuccessfully() {
    if (!IsAccessible()) return;
    auto data = MMOUserData::Instance();
    // Each video counts for this task, while the daily one below stops counting once it is
    // finished for today.
    data->AddValueOfType(MMOTaskType::WatchRV, 1);
    if (!data->HasFinishedTaskOfTypeToday(MMOTaskType::DailyAds))
        data->AddValueOfType(MMOTaskType::DailyAds, 1);
    data->AddValueOfType(MMOTaskType::RiseRank, 50);
    // Only an open hub needs telling; a closed one gets fresh values when Enter refreshes the
    // tasks.
    if (MMOUIManager* manager = UIMgr())
        if (auto* hub = dynamic_cast<MMOUIMain*>(manager->GetUIByName(UIMain)); hub && hub->IsOpened())
            hub->RefreshTask();
}
