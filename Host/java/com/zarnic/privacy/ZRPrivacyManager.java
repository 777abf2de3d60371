package com.zarnic.privacy;

import com.zarnic.host.Host;
import com.zarnic.host.NativeGame;
import com.zarnic.host.Prompt;
import com.zarnic.host.Text;
import java.io.File;
import java.io.IOException;
import java.util.List;

// Asks for consent until it is given, at most once a run, and shows the four policy pages.
public final class ZRPrivacyManager {
    private final Host host;
    // An empty file: that it exists is the record.
    private final File consent;
    private boolean asked;

    public ZRPrivacyManager(Host host) {
        this.host = host;
        consent = new File(host.folders().data(), "consent-given");
    }

    public native boolean nativeInit();
    public native void onAcceptPrivacy();

    public boolean showLoginPrivacyDialog() {
        if (asked || consent.exists())
            return false;
        asked = true;
        List<Prompt> pages = List.of(privacy(), agreement(), kidsPrivacy(), kidsAgreement());
        host.ask(new Prompt(host.text(Text.CONSENT_TITLE), host.text(Text.CONSENT), host.text(Text.AGREE),
                     host.text(Text.NOT_NOW), pages),
            this::accept);
        return true;
    }

    public void showPrivacyDetail() {
        host.show(privacy());
    }

    public void showUserProtocolDetail() {
        host.show(agreement());
    }

    public void showKidsPrivacyDetail() {
        host.show(kidsPrivacy());
    }

    public void showKidsUserProtocolDetail() {
        host.show(kidsAgreement());
    }

    private Prompt privacy() {
        return host.page(Text.PRIVACY_TITLE, Text.PRIVACY);
    }

    private Prompt agreement() {
        return host.page(Text.AGREEMENT_TITLE, Text.AGREEMENT);
    }

    private Prompt kidsPrivacy() {
        return host.page(Text.KIDS_PRIVACY_TITLE, Text.KIDS_PRIVACY);
    }

    private Prompt kidsAgreement() {
        return host.page(Text.KIDS_AGREEMENT_TITLE, Text.KIDS_AGREEMENT);
    }

    private void accept() {
        try {
            consent.createNewFile();
        } catch (IOException error) {
            NativeGame.log("privacy", "Cannot write " + consent + ": " + error.getMessage());
        }
        onAcceptPrivacy();
    }
}
