#pragma once

#include <cstdint>

#include "Classes/KivraFramework/DelegateManager.h"
#include "Classes/KivraFramework/SingleTon.h"

inline constexpr const char* kTicketIcon = "ui_public/dining/ui/certificate_icon.png";

class EmbryoTicketNumberChangeDelegate {
public:
    virtual void onEmbryoTicketNumberChanged() = 0;

protected:
    ~EmbryoTicketNumberChangeDelegate() = default;
};

// Bake tickets, which skip the making of a cake. A free claim comes ready ten minutes after the last.
class EmbryoTicketManager : public SingleTon<EmbryoTicketManager>,
                            public DelegateManager<EmbryoTicketNumberChangeDelegate> {
public:
    int getCurrentTicketCount() const;
    // The count stops at 0.
    void updateTicketCount(int delta);

    // What the next claim is worth.
    int getReadyTicketCount() const;
    // Seconds to the next claim. The very first call starts the wait.
    std::int64_t getNextTicketReadyInterval();
    bool isTicketReady() { return getNextTicketReadyInterval() < 1; }
    // Starts the wait again.
    void updateTicketGetTime();
};
