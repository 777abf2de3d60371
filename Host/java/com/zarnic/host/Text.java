package com.zarnic.host;

// Every text that the host shows, in English and in Chinese.
public enum Text {
    OK("OK", "好的"),

    // The game sends these in Chinese, and they are recognised by that wording.
    EXIT_QUESTION("Do you want to leave the game?", "确认退出游戏吗？"),
    CANCEL("Cancel", "取消"),
    // Said as the album says it, in both languages, as it is the same event.
    PICTURE_SAVED("Your photo is saved in your pictures!", "照片已保存到你的相册！", "保存成功!"),
    NO_NETWORK("Sorry, there is no connection. Please check your network settings.",
        "对不起，网络连接失败，请检查你的网络设置！"),
    NO_VIDEO("No video is ready just now. Please try again soon!", "视频暂时无法播放，请稍后再试！"),

    EXIT("Leave", "退出"),
    BREAK_TITLE("Short break", "休息一下"),
    BREAK("Have a stretch! Your reward is on its way.", "伸个懒腰吧！奖励马上就到。"),
    SKIP("Skip", "跳过"),
    NO_STORE("There is no app store on this computer. Thank you for playing!", "这台电脑上没有应用商店。谢谢你来玩！"),
    ALREADY_OPEN("Cake Shop is already open in another window.", "蛋糕店已经在另一个窗口里打开了。"),
    FOLDER_UNUSABLE("Cake Shop cannot keep its saved game in this folder:", "蛋糕店不能把存档放在这个文件夹里："),
    PATH_TOO_LONG("Its path is too long. Please choose a folder with a shorter one.",
        "这个文件夹的路径太长了，请换一个路径短一些的文件夹。"),
    HOLDS_OTHERS("It holds other files, and so does its folder cake-shop. Please choose an empty folder.",
        "这个文件夹和其中的 cake-shop 文件夹里都有别的文件，请换一个空文件夹。"),
    NO_MAIL("Mail cannot be sent from this game.", "这个游戏不能发送邮件。"),
    READY_TO_SHARE("Your picture is ready to share.\nIt is in the share folder of your Cake Shop pictures:",
        "照片已经准备好，可以分享啦！\n它在蛋糕店图片的 share 文件夹里："),
    READY_TO_SHARE_IN(
        "Your picture is ready to share.\nIt is in this folder:", "照片已经准备好，可以分享啦！\n它在这个文件夹里："),

    CONSENT_TITLE("Welcome to Cake Shop!", "欢迎来到蛋糕店！"),
    CONSENT("Your shop and your cake photos are saved on this computer, and nothing is sent anywhere. "
            + "Please read these pages with a grown-up.",
        "你的蛋糕店和蛋糕照片只保存在这台电脑上，不会发送到任何地方。请和大人一起阅读。"),
    AGREE("I agree", "我同意"),
    NOT_NOW("Not now", "以后再说"),

    PRIVACY_TITLE("Privacy policy", "隐私政策"),
    PRIVACY("The game's data folder on this computer holds your progress, your settings, the times of your "
            + "last bonuses, your photo album and your agreement to these pages. Pictures that you save or "
            + "share go to your Pictures folder, or to the data folder if you chose one.\n\n"
            + "There is no account, no advertising and no tracking. What happens in the game is noted only in "
            + "its log on this computer, and nothing is sent anywhere.\n\n"
            + "To remove everything, delete the data folder and those pictures.",
        "这台电脑上的游戏数据文件夹里保存着你的进度、设置、上次领取奖励的时间、相册，以及你对这些条"
            + "款的同意记录。你保存或分享的照片会放进“图片”文件夹；如果你指定了数据文件夹，就放在那里。\n\n"
            + "游戏没有账号，没有广告，也不会跟踪你。游戏中发生的事只写进这台电脑上的日志，不会发送到任何"
            + "地方。\n\n"
            + "删除数据文件夹和这些照片即可清除全部内容。"),
    AGREEMENT_TITLE("User agreement", "用户协议"),
    AGREEMENT("Cake Shop is free to play. Coins, diamonds and tickets are make-believe: they cannot be bought "
            + "with real money or changed into it.\n\n"
            + "The pictures that you make are yours to keep and share.\n\n"
            + "Your game is saved only on this computer, so it cannot be brought back if its data folder is "
            + "deleted.",
        "蛋糕店可以免费游玩。金币、钻石和烘焙券都是虚拟的，不能用真钱购买，也不能换成真钱。\n\n"
            + "你做出的照片归你所有，可以随意保存和分享。\n\n"
            + "游戏进度只保存在这台电脑上，数据文件夹删除后就无法找回。"),
    KIDS_PRIVACY_TITLE("Children's privacy", "儿童隐私政策"),
    KIDS_PRIVACY("The game never asks for your name, your age or where you live, and it uses no camera or "
            + "microphone.\n\n"
            + "It remembers your shop and your cake photos on this computer only. A grown-up can delete them "
            + "at any time.",
        "游戏不会问你的名字、年龄和住址，也不会使用摄像头或麦克风。\n\n"
            + "它只在这台电脑上记住你的蛋糕店和蛋糕照片，大人随时可以删除。"),
    KIDS_AGREEMENT_TITLE("Children's agreement", "儿童用户协议"),
    KIDS_AGREEMENT("Nothing here costs real money, and your shop is saved only on this computer.\n\n"
            + "Ask a grown-up before you send a picture to anyone, and never use a real oven alone.\n\n"
            + "Remember to rest your eyes, and have fun!",
        "这里的一切都不用花真钱，你的蛋糕店只保存在这台电脑上。\n\n"
            + "把照片发给别人之前，请先问问大人。不要独自使用真的烤箱。\n\n"
            + "记得让眼睛休息一下，玩得开心！");

    private final String english;
    private final String chinese;
    // What the game sends for it, where that is not its Chinese.
    private final String sent;

    Text(String english, String chinese) {
        this(english, chinese, chinese);
    }

    Text(String english, String chinese, String sent) {
        this.english = english;
        this.chinese = chinese;
        this.sent = sent;
    }

    String in(boolean inChinese) {
        return inChinese ? chinese : english;
    }

    public boolean isSent(String gameText) {
        return sent.equals(gameText);
    }

    // One of the game's texts in the player's language. An unknown text stays as it is.
    static String translate(String gameText, boolean inChinese) {
        for (Text text : values()) {
            if (text.isSent(gameText))
                return text.in(inChinese);
        }
        return gameText;
    }
}
