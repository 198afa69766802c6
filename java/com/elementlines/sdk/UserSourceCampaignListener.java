package com.elementlines.sdk;

/** Where the user came from, with the campaign's name. */
public interface UserSourceCampaignListener {
    void onResult(boolean isOrganic, String userSource, String campaignName);
}
